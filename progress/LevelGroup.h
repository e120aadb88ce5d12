#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace UITemplate {

// A level pack, authored as an asset; its progress lives in the key-value store under keys
// made from its upper-cased name.
struct LevelGroup {
    std::string LevelGroupName = "Easy";
    int TotalLevel = 50;
    std::string ResourcesFolderPath = "Easy\\";
    int StarXPReward = 1;
    int NoOfHint = 4;
    engine::Color MainColor{0, 0, 0, 0};
    engine::Color SecondColor{0, 0, 0, 0};
    std::string Emoji;
    // A level game asks for a score that grows with the level: FirstLevelTarget at level 1, one
    // point more every LevelsPerTargetPoint levels.
    int FirstLevelTarget = 3;
    int LevelsPerTargetPoint = 2;

    int CompletedLevel() const;
    void SetCompletedLevel(int value) const;
    float AverageCompletedTime() const;
    void SetAverageCompletedTime(float value) const;

    // Records a cleared level: the completed count only grows, and the time is folded into the
    // average over that count.
    void SetLevelCompleted(int LevelNo, float TimeToComplete) const;
    // The average as minutes and seconds, at least two digits each: "01 : 05" for 65 seconds.
    std::string AverageCompletedTimeString() const;
    // The score that clears level LevelNo (at least 1).
    int TargetScore(int LevelNo) const;

    // Reads a pack asset ("LevelGroups/Easy"); missing members keep their defaults, a file that
    // is not a JSON object gives none, each with a log line.
    static std::optional<LevelGroup> Load(std::string_view resourcePath);

private:
    std::string StoreKey(std::string_view prefix) const;
};

} // namespace UITemplate
