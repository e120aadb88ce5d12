/*
 * Reads level packs from JSON assets and keeps each pack's progress in the key-value store, not in
 * the struct. The progress setters can therefore be const, and copies of a pack with the same name
 * share one progress. SetLevelCompleted updates the count first and then the average time, which
 * is weighted by that count.
 */
#include "progress/LevelGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "localisation/CaseFormat.h"
#include "localisation/MultiLanguageManager.h"

namespace UITemplate {

// With the prefix Completed_, a pack named Easy is stored under Completed_EASY. Changing the name
// or a prefix leaves earlier progress under the old key.
std::string LevelGroup::StoreKey(std::string_view prefix) const {
    return std::string(prefix) + MultiLanguage::ApplyCaseFormat(MultiLanguage::CaseFormat::UpperCase, LevelGroupName,
                                                                 MultiLanguage::MultiLanguageManager::CurrentLanguage());
}

int LevelGroup::CompletedLevel() const { return engine::KeyValueStore::Current().GetInt(StoreKey("Completed_"), 0); }

void LevelGroup::SetCompletedLevel(int value) const {
    engine::KeyValueStore::Current().SetInt(StoreKey("Completed_"), value);
}

float LevelGroup::AverageCompletedTime() const {
    return engine::KeyValueStore::Current().GetFloat(StoreKey("AverageTime_"), 0.0f);
}

void LevelGroup::SetAverageCompletedTime(float value) const {
    engine::KeyValueStore::Current().SetFloat(StoreKey("AverageTime_"), value);
}

void LevelGroup::SetLevelCompleted(int LevelNo, float TimeToComplete) const {
    // Replaying a lower level leaves the count as it is.
    if (CompletedLevel() <= LevelNo) SetCompletedLevel(LevelNo);
    const int completed = CompletedLevel();
    // With nothing completed there is no average to fold the time into.
    if (completed <= 0) return;
    const float average = AverageCompletedTime();
    // With an average of 10 s over 4 levels, clearing level 5 in 20 s gives (10 * 4 + 20) / 5 = 12
    // s. On a replay the count stays, so the new time weighs as one of the completed levels.
    SetAverageCompletedTime(std::abs(average * static_cast<float>(completed - 1) + TimeToComplete) /
                            static_cast<float>(completed));
}

std::string LevelGroup::AverageCompletedTimeString() const {
    const float average = AverageCompletedTime();
    // A stored value from outside may be anything; it shows as no time rather than nonsense.
    const auto total = std::isfinite(average) && average > 0.0f && average < 1e12f
                           ? static_cast<long long>(std::floor(average))
                           : 0LL;
    const long long minutes = total / 60;
    const long long seconds = total - minutes * 60;
    char text[48];
    // An average of 125.9 is floored to 125 and shows as 02 : 05.
    std::snprintf(text, sizeof text, "%02lld : %02lld", minutes, seconds);
    return text;
}

int LevelGroup::TargetScore(int LevelNo) const {
    // Authored numbers out of range still give a level that can be cleared.
    const int first = std::max(FirstLevelTarget, 1);
    // At least 1, since it is the divisor below.
    const int levelsPerPoint = std::max(LevelsPerTargetPoint, 1);
    // Integer division makes the steps: with the defaults 3 and 2, levels 1 and 2 ask for 3
    // points, levels 3 and 4 for 4. A level number below 1 counts as level 1.
    return first + std::max(LevelNo - 1, 0) / levelsPerPoint;
}

std::optional<LevelGroup> LevelGroup::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    // With exceptions turned off, malformed text gives a discarded value and a missing asset gives
    // null; neither is an object, so one test catches both.
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Write("Level pack not readable: " + std::string(resourcePath));
        return std::nullopt;
    }
    LevelGroup group;
    const engine::JsonReader reader(json, "Level pack " + std::string(resourcePath));
    reader.Text("LevelGroupName", group.LevelGroupName);
    reader.Int("TotalLevel", group.TotalLevel);
    reader.Text("ResourcesFolderPath", group.ResourcesFolderPath);
    reader.Int("StarXPReward", group.StarXPReward);
    reader.Int("NoOfHint", group.NoOfHint);
    reader.Text("Emoji", group.Emoji);
    reader.Colour("MainColor", group.MainColor);
    reader.Colour("SecondColor", group.SecondColor);
    reader.Int("FirstLevelTarget", group.FirstLevelTarget);
    reader.Int("LevelsPerTargetPoint", group.LevelsPerTargetPoint);
    return group;
}

} // namespace UITemplate
