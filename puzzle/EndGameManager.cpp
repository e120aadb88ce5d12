/*
 * Runs the end screen from the finished play held by the player record. OnEnable adds it to the
 * history, shows why it ended, starts the score sequence and then clears and saves the record. The
 * sequence gets the score by value, so it can go on across its waits after the play is gone.
 * Sharing is a separate sequence guarded by _block.
 */
#include "puzzle/EndGameManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "audio/SoundManager.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/GamePresets.h"
#include "localisation/MultiLanguageText.h"
#include "progress/GameHistory.h"
#include "progress/LevelSession.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/SoundManager.h"
#include "services/SocialFunctions.h"
#include "services/Utilities.h"

using UITemplate::Scores;

// The minimum also rules out a division by zero. A best of 100 gives 130, below the minimum, so
// the scale is 500 and the record fills 0.2; a best of 1000 gives a scale of 1300, where the
// record fills about 0.77 and a score of 650 fills 0.5.
EndGameManager::CircleFills EndGameManager::FillsFor(int bestScore, int score) {
    const float scale = std::max(static_cast<float>(bestScore) * CircleScaleOverBest, CircleScaleMinimum);
    return {static_cast<float>(bestScore) / scale, static_cast<float>(score) / scale};
}

void EndGameManager::OnEnable() {
    auto& record = Scores::Instance();
    // Shown without a finished game (never by the game itself): there is nothing to count.
    const int score = record.GamePlaySave() ? record.GamePlaySave()->Correct() : 0;
    // The history entry needs the play's counts and grid size, so it is made before ClearSave
    // below.
    if (const QuandleGamePlaySave* play = record.GamePlaySave()) {
        const char* mode = UITemplate::LevelSession::Active() ? UITemplate::GameHistory::LevelMode
                                                              : UITemplate::GameHistory::EndlessMode;
        UITemplate::GameHistory::Record({UITemplate::DateTime::Now(), mode, play->Correct(), play->Incorrect(), play->NumberItemInRow});
    }
    ShowEndReason(record.GamePlaySave());
    ShowCircles(score);
    // From here on the play must not be read: the score was copied above and the end reason is
    // already on screen. The save comes last, so that what is stored no longer holds the finished
    // game.
    record.ClearSave();
    Scores::Save();
}

void EndGameManager::ShowEndReason(const QuandleGamePlaySave* play) {
    if (!_endReasonText) return;
    using Ending = QuandleGamePlaySave::Ending;
    // A missing play counts as not ended, which hides the line.
    const Ending ending = play ? play->HowEnded : Ending::NotEnded;
    _endReasonText->GetSceneObject().SetActive(ending != Ending::NotEnded);
    if (ending != Ending::NotEnded) _endReasonText->SetTranslateId(ending == Ending::TimeUp ? "Time is up" : "Three mistakes");
}

void EndGameManager::Celebrate() {
    for (engine::ParticleSystem* burst : _newBestBursts) burst->Emit(_newBestParticles);
    if (auto* clips = ::SoundManager::PublicInstance(GetSceneObject().GetScene()))
        UITemplate::SoundManager::Play(clips->NewBestSound, 1.0f, false);
}

void EndGameManager::ShowCircles(int score) { StartSequence(ScoreSequence(score)); }

engine::Sequence EndGameManager::ScoreSequence(int score) {
    // A level game counts on its pack's board, the endless game on the main one.
    const UITemplate::LevelGroup* pack = UITemplate::GamePresets::CurrentLevelGroup();
    UITemplate::SocialFunctions::ReportProgress(UITemplate::LevelSession::Active() && pack ? pack->LevelGroupName : ScoreBoard,
                                                static_cast<int64_t>(score));
    // Turned down for the count-up and back to full after it; an early exit added in between would
    // have to restore the volume too.
    UITemplate::SoundManager::SetMusicVolume(0.3f);
    for (engine::SceneObject* shown : {_scoreCircles, _restartButton, _storeButton, _shareButton}) {
        if (shown) shown->SetActive(true);
    }
    if (_rateButton) _rateButton->SetActive(false);
    // Read once and kept, because the title, the picture and the celebration must agree and the
    // flag is cleared at the end.
    const bool newBest = Scores::Instance().HasNewHighScore();
    if (_endGameText) {
        _endGameText->SetColor(newBest ? _victoryColor : _gameOverColor);
        _endGameText->SetTranslateId(newBest ? "New Best" : "Game Over");
    }
    if (_endGameImage) _endGameImage->SetSprite(newBest ? _victorySprite : _gameOverSprite);
    co_await engine::WaitRealSeconds{0.1f};

    // The record is looked up after each wait: a newer cloud copy may have replaced it.
    const CircleFills fills = FillsFor(Scores::Instance().BestScore(), score);
    if (_recordScoreCircle) _recordScoreCircle->SetFillAmount(fills.Record);
    if (_recordScoreText) _recordScoreText->SetText(std::to_string(Scores::Instance().BestScore()));
    float elapsed = 0.0f;
    while (elapsed < CountUpSeconds) {
        elapsed += engine::Time::DeltaTime();
        // A quarter sine wave: quick at first, slow near the end. Halfway, at 0.35 s, s is about
        // 0.71, so a score of 100 shows 70. The last frame can run past the quarter, where the
        // sine falls again, and after a very long frame it can turn negative; the clamp keeps the
        // number from going below 0.
        const float s = std::sin(elapsed / CountUpSeconds * std::numbers::pi_v<float> / 2.0f);
        if (_currentScoreCircle) _currentScoreCircle->SetFillAmount(s * fills.Target);
        if (_currentScoreText)
            _currentScoreText->SetText(std::to_string(static_cast<int>(static_cast<float>(score) * std::clamp(s, 0.0f, 1.0f))));
        co_await engine::WaitFrame{};
    }
    // The payoff lands as the count reaches the new best.
    if (newBest) Celebrate();
    UITemplate::SoundManager::SetMusicVolume(1.0f);
    Scores::Instance().SetHasNewHighScore(false);
    // The count cuts off fractions and may stop just short, so the exact score is written once
    // more.
    if (_currentScoreText) _currentScoreText->SetText(std::to_string(score));
}

void EndGameManager::Restart() { UITemplate::GameEvents::RestartAction(); }

void EndGameManager::OpenStore() { UITemplate::Utilities::ShowMoreGames(); }

void EndGameManager::Share() {
    // One share at a time: further taps are ignored until ShareSequence has handed the picture
    // over.
    if (_block) return;
    _block = true;
    StartSequence(ShareSequence());
}

engine::Sequence EndGameManager::ShareSequence() {
    // The capture waits for the end of the frame, so that it holds a fully drawn screen.
    co_await engine::WaitEndOfFrame{};
    const std::string path = engine::DataFolder::File("screenshot.png").string();
    engine::Device::CaptureScreen(path);
    co_await engine::WaitRealSeconds{0.5f};
    const auto& info = UITemplate::Utilities::GetAppInfo();
    engine::Device::Share({"AppStore: " + info.AppStoreShareLink() + "\nGooglePlay: " + info.PlayStoreShareLink(), path});
    _block = false;
}
