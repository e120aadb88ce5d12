/*
 * Connects the game with the device's game service for sign-in, the cloud copy of the player
 * record and the score boards. Requests go through one shared static client and go on in
 * callbacks, so what a later step needs is copied into its lambda. A load runs from sign-in
 * through opening and reading the saved game to the choice between cloud and local record, and its
 * end raises OnSaveLoadFromCloud, failed or not. The registered component hears that event while
 * enabled and sets the loaded flag.
 */
#include "services/SocialFunctions.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "progress/DateTime.h"
#include "progress/KeptEndlessGame.h"
#include "progress/LevelSession.h"
#include "progress/Scores.h"
#include "services/GooglePlayMessage.h"
#include "services/Utilities.h"

namespace UITemplate {

namespace {

using Client = engine::platform::GamesClient;

constexpr int TopRowCount = 10;

// Devices' clocks differ by this much without either being wrong.
constexpr int64_t ClockToleranceTicks = 5 * 60 * UITemplate::DateTime::TicksPerSecond;

std::vector<uint8_t> Utf8Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

SocialFunctions* SocialFunctions::Instance(engine::Scene& scene) {
    if (SocialFunctions* existing = SingleInstance<SocialFunctions>::Instance()) return existing;
    return scene.CreateObject("SocialFunctions")->AddComponent<SocialFunctions>();
}

// A second component fails to register and leaves _isInstance false, which keeps it from
// subscribing, unsubscribing or signing in. The client is activated here only if UseClient has
// already run.
void SocialFunctions::OnCreate() {
    if (!Register(this)) return;
    _isInstance = true;
    if (_client) _client->Activate();
}

void SocialFunctions::OnEnable() {
    if (_isInstance) OnSaveLoadFromCloud.Subscribe(this, &SocialFunctions::OnSaveLoadedFromCloud);
}

void SocialFunctions::OnDisable() {
    if (_isInstance) OnSaveLoadFromCloud.Unsubscribe(this, &SocialFunctions::OnSaveLoadedFromCloud);
}

void SocialFunctions::Start() {
    // With no client the whole load attempt ends inside this call, so the subscription made in
    // OnEnable has to stand by then for SaveLoaded to become true.
    if (_isInstance && GooglePlayMessage::GooglePlayMessageAllowed()) ConnectWithSave();
}

void SocialFunctions::Login(std::function<void(bool)> callback) {
    if (!_client) return callback(false);
    _client->Authenticate(std::move(callback));
}

bool SocialFunctions::IsLogined() { return _client && _client->IsAuthenticated(); }

void SocialFunctions::ConnectWithSave() {
    Login([](bool success) {
        // LoadSaveGame raises the event itself; returning here keeps one attempt from raising it
        // twice.
        if (success) return LoadSaveGame();
        engine::Log::Write("Not Success Login GameCenter");
        OnSaveLoadFromCloud.Raise();
    });
}

// Each call opens and commits on its own, so two saves in a row are two independent chains.
void SocialFunctions::SaveGame(const std::string& data) {
    if (!IsLogined()) return;
    const std::string description = "Saved game at " + DateTime::Now().ToGeneralString();
    // The answer may come after the caller's text is gone, so the lambda holds its own copy of the
    // bytes and of the description, whose date is the time of the call and not of the commit.
    _client->OpenSavedGame(
        std::string(SaveName), Client::DataSource::ReadNetworkOnly, Client::ConflictResolution::UseMostRecentlySaved,
        [description, bytes = Utf8Bytes(data)](Client::RequestStatus opened, const Client::SavedGame& game) {
            // The client is tested again because ResetProcessState may have dropped it while the
            // opening was under way.
            if (opened != Client::RequestStatus::Success || !_client) return;
            _client->CommitUpdate(game, description, bytes, [](Client::RequestStatus committed, const Client::SavedGame&) {
                engine::Log::Write(std::string("Save ") + engine::platform::RequestStatusName(committed));
            });
        });
}

void SocialFunctions::LoadSaveGame() {
    // Being signed out counts as a finished attempt: the event still goes out, so that listeners
    // are not left waiting.
    if (!IsLogined()) return OnSaveLoadFromCloud.Raise();
    _client->OpenSavedGame(
        std::string(SaveName), Client::DataSource::ReadNetworkOnly, Client::ConflictResolution::UseMostRecentlySaved,
        [](Client::RequestStatus opened, const Client::SavedGame& game) {
            if (opened != Client::RequestStatus::Success || !_client) return OnSaveLoadFromCloud.Raise();
            _client->ReadBinaryData(game, [](Client::RequestStatus read, const std::vector<uint8_t>& bytes) {
                // The bytes become text one for one, the reverse of Utf8Bytes; after a failed read
                // OnLoadSaveGame drops them unparsed.
                OnLoadSaveGame(read == Client::RequestStatus::Success, std::string(bytes.begin(), bytes.end()));
            });
        });
}

void SocialFunctions::OnLoadSaveGame(bool success, const std::string& saveString) {
    engine::Log::Write("Load save data " + saveString);
    if (!success) {
        OnSaveLoadFromCloud.Raise();
        engine::Log::Write("Error load saved data");
        return;
    }
    if (saveString.empty()) return OnSaveLoadFromCloud.Raise();
    // Parsing applies the cloud record's language and sound switches, adopted or not.
    std::unique_ptr<GameScores> cloud = Scores::StringToData(saveString);
    if (!cloud) {
        engine::Log::Write("Deserialize error");
    } else {
        // A copy dated ahead of now came from a clock that ran ahead; kept at that date it would
        // win over every local save until the clock caught up.
        const DateTime now = DateTime::Now();
        // With now at 12:00, a copy dated 12:04 keeps its date, while one dated 12:06 is 360
        // seconds ahead, over the 300 allowed, and is redated to 12:00.
        if (cloud->LastSaveDate().Ticks() - now.Ticks() > ClockToleranceTicks) {
            engine::Log::Write("Cloud copy dated " + cloud->LastSaveDate().ToGeneralString() + ", later than now: taken as saved now");
            cloud->SetLastSaveDate(now);
        }
        const DateTime local = Scores::Instance().LastSaveDate();
        engine::Log::Write("cloud " + cloud->LastSaveDate().ToGeneralString() + " ? local " + local.ToGeneralString());
        // Equal dates keep the local record; the copy must be strictly later to replace it.
        if (cloud->LastSaveDate() > local) {
            // A practice or a level in play goes on; the copy's game is the endless one.
            KeptEndlessGame::HandOver(Scores::Instance(), *cloud);
            // The level index, like the hand-over above, is read from the outgoing record, so both
            // must come before SetInstance puts the cloud one in its place.
            if (LevelSession::Active()) cloud->SetCurrentLevelIndex(Scores::Instance().CurrentLevelIndex());
            Scores::SetInstance(std::move(cloud));
        }
    }
    OnSaveLoadFromCloud.Raise();
}

std::string SocialFunctions::GetLeaderBoardName(const std::string& leaderBoardType) {
    switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        return Utilities::GetAppInfo().GetLeaderBoardIdByName(Platform::GameCenter, leaderBoardType);
    case engine::RuntimePlatform::Android:
        return Utilities::GetAppInfo().GetLeaderBoardIdByName(Platform::PlayGames, leaderBoardType);
    case engine::RuntimePlatform::Other: return {};
    }
    return {};
}

void SocialFunctions::ReportProgress(const std::string& leaderBoardType, int64_t score) {
    if (!IsLogined()) return;
    const std::string id = GetLeaderBoardName(leaderBoardType);
    _client->ReportScore(score, id, [id](bool success) {
        engine::Log::Write(std::string(success ? "Success" : "Not Success") + " report score to " + id);
    });
}

void SocialFunctions::GetScores(const std::string& id, ScoresCallback callback) {
    // Signed out with sign-in not allowed, the request still goes to the client as it is. Without
    // a client the callback is not called.
    if (!IsLogined() && GooglePlayMessage::GooglePlayMessageAllowed()) {
        Login([id, callback = std::move(callback)](bool success) {
            if (success) GetScores(id, callback);
        });
        return;
    }
    if (!_client) return;
    _client->LoadScores(id, Client::LeaderboardStart::TopScores, TopRowCount, Client::LeaderboardCollection::Public,
                        Client::LeaderboardTimeSpan::AllTime, [callback = std::move(callback)](const Client::ScoreData& data) {
                            // The profiles arrive in a second answer, so the score data is copied
                            // into the lambda that joins both for the caller.
                            GetUsers(data.Scores, [callback, data](const std::vector<UserProfile>& profiles) {
                                callback(data.PlayerScore, data.Scores, profiles);
                            });
                        });
}

void SocialFunctions::GetUsers(const std::vector<Score>& scores,
                               std::function<void(const std::vector<UserProfile>&)> callback) {
    if (!_client) return;
    std::vector<std::string> ids;
    ids.reserve(scores.size());
    for (const Score& score : scores) ids.push_back(score.UserId);
    _client->LoadUsers(ids, std::move(callback));
}

void SocialFunctions::ShowLeaderBoard(const std::string& leaderBoardType) {
    if (IsLogined() || !GooglePlayMessage::GooglePlayMessageAllowed()) {
        if (_client) _client->ShowLeaderboardUI(GetLeaderBoardName(leaderBoardType));
        return;
    }
    Login([leaderBoardType](bool success) {
        if (success) ShowLeaderBoard(leaderBoardType);
    });
}

void SocialFunctions::ResetProcessState() {
    _client.reset();
    _saveLoaded = false;
    // A fresh event drops the old listeners, so a component that outlives the reset hears later
    // loads only once it subscribes again.
    OnSaveLoadFromCloud = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}

} // namespace UITemplate
