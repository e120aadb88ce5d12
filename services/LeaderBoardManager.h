#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "services/SocialFunctions.h"

namespace engine {
class Text;
}
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

class RocketGhostController;

// The leaderboard screen: one board's top ten, the player's own rows highlighted, and a footer
// with the player's place and score when that place is beyond the ten.
class LeaderBoardManager : public engine::Component {
public:
    // A row; its object name contains "Highscore" and it carries a LeaderboardElement.
    engine::Template _highScoreTemplate;
    engine::Ref<engine::SceneObject> _contentTransform;
    engine::Ref<engine::SceneObject> _lineTransform;
    engine::Ref<engine::SceneObject> _yourScoreTransform;
    engine::Text* _youOnPlaceText = nullptr;
    engine::Text* _yourRankText = nullptr;
    MultiLanguage::MultiLanguageText* _gameModeText = nullptr;

    // The name of the board to show, set by the buttons that open the screen.
    static inline std::string GameModeString;

    // Sets the board name and opens the screen when the device is online: directly when sign-in
    // is allowed, else through the sign-in prompt. Offline nothing happens.
    static void OpenBoard(const std::string& boardName);

    void LoadScores();

protected:
    void OnEnable() override;

private:
    void ShowScores(const std::optional<SocialFunctions::Score>& me, const std::vector<SocialFunctions::Score>& scores,
                    const std::vector<SocialFunctions::UserProfile>& profiles);
    engine::Sequence RemoveLoader();

    engine::Ref<engine::SceneObject> _loader;
    // Which opening of the screen a fetch belongs to, so that a late answer fills no later visit.
    int _visit = 0;
};

} // namespace UITemplate
