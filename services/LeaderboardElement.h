#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace UITemplate {

// One row of a leaderboard: rank, nickname and score, the player's own rows in yellow, a cup
// for the best.
class LeaderboardElement : public engine::Component {
public:
    engine::Text* _number = nullptr;
    engine::Text* _nickname = nullptr;
    engine::Text* _score = nullptr;
    engine::Ref<engine::SceneObject> _cupImage;

    // The nickname comes from the service and is shown as it is, never read as markup.
    void SetLeaderboardInfo(int rank, int64_t value, const std::string& nickname, bool isMine);

    // Nicknames get one character per this many units of their box's width.
    static constexpr float UnitsPerCharacter = 50.0f;

private:
    engine::Sequence FitColumns();
};

} // namespace UITemplate
