#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace engine
namespace MultiLanguage {
class MultiLanguageText;
}
class QuandleGamePlaySave;

// The end-of-game screen: reports the score, shows "New Best" or "Game Over" and why the game
// ended, celebrates a new best, fills the two score circles while the score counts up, drops the
// finished game's record, and shares.
class EndGameManager : public engine::Component {
public:
    engine::SceneObject* _scoreCircles = nullptr;
    engine::Image* _recordScoreCircle = nullptr;
    engine::Image* _currentScoreCircle = nullptr;
    engine::Text* _currentScoreText = nullptr;
    // The best score as a number in its circle.
    engine::Text* _recordScoreText = nullptr;
    // The picture over the title: a trophy for a new best, another for a lost game.
    engine::Image* _endGameImage = nullptr;
    std::string _victorySprite;
    std::string _gameOverSprite;
    MultiLanguage::MultiLanguageText* _endGameText = nullptr;
    // Under the title: why the game ended (time or mistakes); hidden for any other end.
    MultiLanguage::MultiLanguageText* _endReasonText = nullptr;
    // Burst together, with the new-best sting, when the score is a new best.
    std::vector<engine::ParticleSystem*> _newBestBursts;
    int _newBestParticles = 40;
    engine::SceneObject* _restartButton = nullptr;
    engine::SceneObject* _storeButton = nullptr;
    engine::SceneObject* _shareButton = nullptr;
    engine::SceneObject* _rateButton = nullptr;
    engine::Color _gameOverColor{1, 0, 0, 1};
    engine::Color _victoryColor{0, 1, 0, 1};

    void Restart();
    void Share();
    void OpenStore();
    void ShowCircles(int score);

    // The fills of the two circles for a best score and a score.
    struct CircleFills {
        float Record;
        float Target;
    };
    static CircleFills FillsFor(int bestScore, int score);
    static constexpr float CountUpSeconds = 0.7f;
    // A full circle stands for this much more than the best score, and never for less than the
    // minimum, so early scores fill only a little of it.
    static constexpr float CircleScaleOverBest = 1.3f;
    static constexpr float CircleScaleMinimum = 500.0f;
    // The leaderboard the game's scores go to, by its name in the app's table.
    static constexpr const char* ScoreBoard = "Top 10";

protected:
    void OnEnable() override;

private:
    void ShowEndReason(const QuandleGamePlaySave* play);
    void Celebrate();
    engine::Sequence ScoreSequence(int score);
    engine::Sequence ShareSequence();

    bool _block = false;
};
