/*
 * Opens the leaderboard screen and fills it from the game service. OpenBoard leaves the board name
 * in a static string and changes the game state; OnEnable reads that name, clears the previous
 * visit's rows and starts a fetch under a loader. The answer arrives later through a callback,
 * which passes it to ShowScores only if the same visit is still open. ShowScores then builds the
 * rows and the footer and has the loader removed.
 */
#include "services/LeaderBoardManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "localisation/MultiLanguageManager.h"
#include "localisation/MultiLanguageText.h"
#include "services/GooglePlayMessage.h"
#include "services/LeaderboardElement.h"

namespace UITemplate {

namespace {

// Has to match the number of rows SocialFunctions requests. With a larger request, a player could
// appear both in a row and in the footer.
constexpr int TopRows = 10;
constexpr std::string_view PlacePlaceholder = "${place}";

// Returns a reference, either into profiles or to the static fallback, so the result must not
// outlive the profiles passed in.
const std::string& NicknameOf(const std::string& userId, const std::vector<SocialFunctions::UserProfile>& profiles) {
    static const std::string unknown = "Unknown";
    for (const auto& profile : profiles) {
        if (profile.Id == userId) return profile.UserName;
    }
    return unknown;
}

} // namespace

void LeaderBoardManager::OpenBoard(const std::string& boardName) {
    // Stored before the state change, because OnEnable takes the title and the board to fetch from
    // it.
    GameModeString = boardName;
    if (!GameManager::IsInternetAvailable()) return;
    GameManager::SetGameState(GooglePlayMessage::GooglePlayMessageAllowed() ? GameState::LeaderBoard
                                                                            : GameState::GamePlatformMessage);
}

void LeaderBoardManager::OnEnable() {
    // Makes answers to earlier fetches stale: one requested in visit 1 is dropped once the screen
    // has been reopened as visit 2.
    ++_visit;
    if (_gameModeText) _gameModeText->SetTranslateId(GameModeString);
    if (engine::SceneObject* content = _contentTransform.Get()) {
        const std::vector<engine::SceneObject*> rows = content->Children();
        for (engine::SceneObject* row : rows) {
            if (row->Name().find("Highscore") != std::string::npos) row->GetScene().Destroy(row);
        }
    }
    // Both stay hidden until ShowScores finds the player ranked below the listed rows.
    if (auto* line = _lineTransform.Get()) line->SetActive(false);
    if (auto* footer = _yourScoreTransform.Get()) footer->SetActive(false);
    if (GameManager::IsInternetAvailable()) LoadScores();
}

void LeaderBoardManager::LoadScores() {
    _loader = engine::Templates::Instantiate("Prefabs/Loader", &GetSceneObject());
    // The answer may come after this component is gone; the reference then gives null, where a
    // captured this would dangle.
    engine::Ref<LeaderBoardManager> self(this);
    const int visit = _visit;
    SocialFunctions::GetScores(SocialFunctions::GetLeaderBoardName(GameModeString),
                               [self, visit](const auto& me, const auto& scores, const auto& profiles) {
                                   LeaderBoardManager* manager = self.Get();
                                   if (manager && manager->_visit == visit && manager->IsActiveAndEnabled())
                                       manager->ShowScores(me, scores, profiles);
                               });
}

void LeaderBoardManager::ShowScores(const std::optional<SocialFunctions::Score>& me,
                                    const std::vector<SocialFunctions::Score>& scores,
                                    const std::vector<SocialFunctions::UserProfile>& profiles) {
    engine::SceneObject* content = _contentTransform.Get();
    int position = 0;
    for (const auto& score : scores) {
        if (!content || !_highScoreTemplate) break;
        engine::SceneObject* row = GetSceneObject().GetScene().Instantiate(_highScoreTemplate, content);
        if (!row) continue;
        // Numbered by position, so that each row can be found; the name still says "Highscore".
        row->SetName(row->Name() + std::to_string(++position));
        if (auto* element = row->GetComponent<LeaderboardElement>())
            element->SetLeaderboardInfo(score.Rank, score.Value, NicknameOf(score.UserId, profiles),
                                        me && me->Rank == score.Rank);
    }
    // Rank 10 already has its row, so the footer begins at rank 11.
    if (me && me->Rank > TopRows) {
        std::string place;
        if (!MultiLanguage::MultiLanguageManager::GetTranslateString("You on place", place)) place = "You on place";
        const std::string rank = std::to_string(me->Rank);
        // Each search resumes behind the inserted digits: for rank 12 found at position 4, it goes
        // on from 6.
        for (size_t at = place.find(PlacePlaceholder); at != std::string::npos; at = place.find(PlacePlaceholder, at + rank.size()))
            place.replace(at, PlacePlaceholder.size(), rank);
        if (_youOnPlaceText) _youOnPlaceText->SetText(place);
        if (_yourRankText) _yourRankText->SetText(std::to_string(me->Value));
        // The order matters: the line is moved to the end first, then the footer, which leaves the
        // footer last.
        for (auto* shown : {_lineTransform.Get(), _yourScoreTransform.Get()}) {
            if (!shown) continue;
            shown->SetActive(true);
            shown->SetAsLastSibling();
        }
    }
    StartSequence(RemoveLoader());
}

engine::Sequence LeaderBoardManager::RemoveLoader() {
    // New rows take two frames to fit their columns, and the loader stays up for those same two.
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (engine::SceneObject* loader = _loader.Get()) loader->GetScene().Destroy(loader);
}

} // namespace UITemplate
