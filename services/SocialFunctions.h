#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/system/GamesClient.h"

namespace UITemplate {

// The game services: sign-in, the cloud copy of the player record (the saved game "GameSave")
// and the leaderboards. Nearly all of it is static; the one component, placed in the first scene,
// activates the service, signs in at start when the player allowed it and raises SaveLoaded.
class SocialFunctions : public engine::Component, public engine::SingleInstance<SocialFunctions> {
public:
    using Score = engine::platform::GamesClient::Score;
    using UserProfile = engine::platform::GamesClient::UserProfile;
    using ScoresCallback = std::function<void(const std::optional<Score>& me, const std::vector<Score>& scores,
                                              const std::vector<UserProfile>& profiles)>;

    static constexpr std::string_view SaveName = "GameSave";

    // Raised once at the end of every attempt to load the cloud copy, whatever its outcome.
    static inline engine::Event<> OnSaveLoadFromCloud{engine::Event<>::WithNoOpListener{}};
    // True from the first OnSaveLoadFromCloud raised while the component is enabled, for good.
    static bool SaveLoaded() { return _saveLoaded; }

    // The one component; when there is none, a persistent object "SocialFunctions" in the scene
    // holding a new one.
    static SocialFunctions* Instance(engine::Scene& scene);

    // The service; none means the device has no game services (every sign-in fails at once).
    static void UseClient(std::shared_ptr<engine::platform::GamesClient> client) { _client = std::move(client); }
    static engine::platform::GamesClient* Client() { return _client.get(); }

    static void Login(std::function<void(bool)> callback);
    static bool IsLogined();
    // Signs in, then loads the cloud copy; a failed sign-in ends the load attempt.
    static void ConnectWithSave();
    // Refreshes the cloud copy with the record's stored text. Signed out: no call, nothing
    // queued; the next save made while signed in brings the copy up to date.
    static void SaveGame(const std::string& data);
    static void LoadSaveGame();
    // The cloud-versus-local decision: a parsed cloud record with a later LastSaveDate replaces
    // the current one, without being stored until the next save. A copy dated more than a few
    // minutes ahead of now counts as saved now, so the next local save supersedes it.
    static void OnLoadSaveGame(bool success, const std::string& saveString);

    // The board id for a board name on this platform; empty on a platform with no service.
    static std::string GetLeaderBoardName(const std::string& leaderBoardType);
    // Submits a score to the named board while signed in; nothing otherwise.
    static void ReportProgress(const std::string& leaderBoardType, int64_t score);
    // The top ten of a board id with the player's own score and the rows' profiles. Signs in
    // first when signed out and allowed; a failed sign-in never calls back.
    static void GetScores(const std::string& id, ScoresCallback callback);
    static void GetUsers(const std::vector<Score>& scores, std::function<void(const std::vector<UserProfile>&)> callback);
    static void ShowLeaderBoard(const std::string& leaderBoardType);

    // Back to the start of the process: no client, nothing loaded.
    static void ResetProcessState();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnSaveLoadedFromCloud() { _saveLoaded = true; }

    static inline std::shared_ptr<engine::platform::GamesClient> _client;
    static inline bool _saveLoaded = false;
    bool _isInstance = false;
};

} // namespace UITemplate
