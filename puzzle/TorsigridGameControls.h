#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "flow/GameState.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class Text;
} // namespace engine

class CountdownWarning;
class GridSizeAnnouncer;
class QuandleGamePlaySave;

// Runs one game of the puzzle: generate a grid, memorise, spin, recall; the countdown, the
// difficulty steps and the end of the game.
class TorsigridGameControls : public engine::Component {
public:
    enum class RotationType : int32_t {
        rZ90P = 0, rZ90N, rZ180P, rz180N, rXP, rXN, rYP, rYN, rXPYP, rXNYP, rXPYN, rXNYN
    };
    static constexpr size_t RotationTypeCount = static_cast<size_t>(RotationType::rXNYN) + 1;
    struct RotationKind {
        engine::Vector3 Spin;
        float Speed;
        engine::Vector3 Final;
    };
    static const RotationKind& KindOf(RotationType type);
    struct Difficulty {
        int NumberOfRotation;
        int MaxNumberResult;
    };
    // From each score on (highest first), the kinds of spin drawn from and the most lit cells.
    struct DifficultyStep {
        int FromScore;
        Difficulty Level;
    };
    static constexpr std::array<DifficultyStep, 4> DifficultySteps = {{{15, {12, 10}}, {10, {8, 9}}, {5, {4, 6}}, {0, {2, 3}}}};
    static Difficulty DifficultyFor(int correct);
    static float CellSide(float gridWidth, float spacing, int itemsInRow);
    // The lit cells of a new grid, in fill order, and how many of the drawn number were left
    // unplaced. Each cell is lit with probability one half until the drawn number (2 to
    // maxNumberResult) is placed; a draw that lights nothing is drawn again.
    struct LitDraw {
        int NumberResult;
        std::vector<int> Lit;
    };
    static LitDraw DrawLitCells(int totalItem, int maxNumberResult);
    // One draw by that rule, which may light nothing.
    static LitDraw DrawLitCellsOnce(int totalItem, int maxNumberResult);

    // Set by the scene.
    engine::GridLayoutGroup* gridLayout = nullptr;
    engine::Template colorObj;
    engine::Text* TimeText = nullptr;
    bool StopTimer = false;
    engine::SceneObject* memorizedPanel = nullptr;
    engine::CanvasGroup* _bottomButtons = nullptr;
    // Feedback: the countdown's last seconds and the step up to a bigger grid.
    CountdownWarning* _countdownWarning = nullptr;
    GridSizeAnnouncer* _sizeAnnouncer = nullptr;

    // Whether a paid hint would show something now: in recall, with a cell still to find that
    // no hint is showing. Raised with each change; a switched-off field offers none.
    static inline engine::Event<bool> OnHintAvailableChanged{engine::Event<bool>::WithNoOpListener{}};
    static void ResetProcessState();
    static constexpr float HintSeconds = 1.0f;

    void ResetGame();
    // The Ready control: starts the spin once. The control fades out and takes no further press
    // until the next grid is memorised.
    void StartRotation();
    static constexpr float ReadyFadeSeconds = 0.2f;
    void EndGame();
    void NextLevel() { StartTurnTransition(); }

    // Read access for the game panel and the driver.
    float GridWidth() const { return gridWidth; }
    int NumberResult() const { return _numberResult; }
    int MaxNumberResult() const { return _maxNumberResult; }
    const std::vector<int>& PendingResults() const { return _pResults; }
    int NumberOfRotation() const { return numberOfRotation; }
    RotationType CurrentRotationType() const { return rotationType; }
    float TimeR() const { return timeR; }
    int TimeChange() const { return timeChange; }
    int TimeCChange() const { return timeCChange; }
    bool Change() const { return _change; }
    bool StartGame() const { return _startGame; }
    bool IsPermanent() const { return _isPermanent; }
    bool IsCheckR() const { return _isCheckR; }
    bool IsCheckCorrect() const { return _isCheckCorrect; }
    bool IsStartRotation() const { return _isStartRotation; }
    bool EndRotation() const { return _endRotation; }

    static constexpr int MaxItemInRow = 7;
    // The wrong tap that ends the game.
    static constexpr int MaxIncorrect = 3;
    static constexpr float _timeRunning = 15.0f;
    // Grids of the first size, and how many more grids each later size lasts.
    static constexpr int FirstSizeGrids = 5;
    static constexpr int SizeGridsStep = 3;
    // Real seconds a solved grid stays on show before it greys, and grey before the next one.
    static constexpr float TurnStepSeconds = 0.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence StartUp();
    engine::Sequence TurnTransition();
    void StartTurnTransition();
    void OnSkip() { StartTurnTransition(); }
    void OnHint();
    engine::Sequence HintFlash();
    void StopHint();
    bool HintAvailable() const;
    void RefreshHintAvailable();
    void OnGameStateChanged(GameState oldState, GameState newState);

    void GridStep(QuandleGamePlaySave& play);
    void BuildGrid(const QuandleGamePlaySave& play);
    void ShowMemorizePanel(bool shown);
    void SpinStep(const QuandleGamePlaySave& play);
    void Rotate(engine::Vector3 spin, float speed);
    void Snap(engine::Vector3 eulerAngles);
    // The cells turned back by the grid's turn: drawn the right way up where the turn took them.
    void StandCellsUpright();
    void CheckTaps(QuandleGamePlaySave& play);
    void CountdownStep(QuandleGamePlaySave& play);
    void DisableAll();
    // The game is over, lost or its level cleared: the field stands still.
    void StopPlaying();
    class ItemClick* Cell(int index) const;
    // The play record, or null once the end-of-game screen has dropped it.
    static QuandleGamePlaySave* CurrentPlay();

    float gridWidth = 0.0f;
    float itemSpacing = 6.0f;
    int timeChange = FirstSizeGrids;
    int timeCChange = FirstSizeGrids;
    bool _change = true;
    int _numberResult = 0;
    int _maxNumberResult = 0;
    std::vector<int> _pResults;
    bool _startGame = false;
    float timeR = 1.0f;
    RotationType rotationType = RotationType::rZ90P;
    int numberOfRotation = 0;
    bool _isPermanent = false;
    bool _isCheckR = true;
    bool _isCheckCorrect = false;
    bool _isStartRotation = false;
    bool _endRotation = false;
    bool _transitionPending = false;
    // The cell a hint is showing (-1: none), and the sequence that greys it again.
    int _hintedCell = -1;
    engine::SequenceScheduler::Id _hintSequence{};
    bool _hintAvailable = false;
};

const char* RotationTypeName(TorsigridGameControls::RotationType type);
