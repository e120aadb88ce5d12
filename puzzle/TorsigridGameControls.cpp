/*
 * Plays the puzzle as a set of flags that Update steps once a frame. GridStep builds a grid while
 * _change is set, StartRotation starts the spin that SpinStep runs, and the end of the spin opens
 * recall, where CheckTaps and CountdownStep take over. TurnTransition sets the flags for the next
 * grid, ResetGame for a new or continued game. Score, mistakes, time and grid size live in the
 * play record, which can be dropped in mid-game and so is looked up afresh; _pResults holds the
 * child indexes of the lit cells still to find.
 */
#include "puzzle/TorsigridGameControls.h"

#include <algorithm>
#include <array>
#include <string>

#include "audio/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "progress/LevelSession.h"
#include "progress/PracticeSession.h"
#include "progress/Scores.h"
#include "puzzle/CountdownWarning.h"
#include "puzzle/GridSizeAnnouncer.h"
#include "puzzle/ItemClick.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/SoundManager.h"

using engine::Vector3;
using UITemplate::GameManager;
using UITemplate::Scores;

namespace {

using Kind = TorsigridGameControls::RotationKind;

// Spin rate (degrees per second about the grid's own axes), speed factor and final orientation.
// The two-axis tumbles snap to a half turn about Y plus a quarter turn about Z.
constexpr std::array<Kind, TorsigridGameControls::RotationTypeCount> kKinds = {{
    {{0, 0, 90}, 1.0f, {0, 0, 90}},
    {{0, 0, -90}, 1.0f, {0, 0, -90}},
    {{0, 0, 180}, 1.0f, {0, 0, 180}},
    {{0, 0, -180}, 1.0f, {0, 0, -180}},
    {{180, 0, 0}, 1.0f, {180, 0, 0}},
    {{-180, 0, 0}, 1.0f, {-180, 0, 0}},
    {{0, 180, 0}, 1.0f, {0, 180, 0}},
    {{0, -180, 0}, 1.0f, {0, -180, 0}},
    {{180, 180, 0}, 0.7f, {0, -180, 90}},
    {{-180, 180, 0}, 0.7f, {0, -180, -90}},
    {{180, -180, 0}, 0.7f, {0, 180, -90}},
    {{-180, -180, 0}, 0.7f, {0, 180, 90}},
}};

// Indexed by the enum's number, as kKinds is, so all three must keep one order. SpinStep draws
// from the first numberOfRotation kinds, so at score 0 only the two quarter turns about Z can come
// up.
constexpr std::array<const char*, TorsigridGameControls::RotationTypeCount> kKindNames = {"rZ90P", "rZ90N", "rZ180P", "rz180N", "rXP",   "rXN",
                                                    "rYP",   "rYN",   "rXPYP",  "rXNYP",  "rXPYN", "rXNYN"};

constexpr Vector3 kUnturned{0, 0, 0};

} // namespace

const char* RotationTypeName(TorsigridGameControls::RotationType type) {
    return kKindNames[static_cast<size_t>(type)];
}

const TorsigridGameControls::RotationKind& TorsigridGameControls::KindOf(RotationType type) {
    return kKinds[static_cast<size_t>(type)];
}

// The first step met wins: a score of 7 fails 15 and 10, meets 5, and gets 4 kinds of spin and at
// most 6 lit cells. A negative score meets none and takes the last step.
TorsigridGameControls::Difficulty TorsigridGameControls::DifficultyFor(int correct) {
    for (const DifficultyStep& step : DifficultySteps) {
        if (correct >= step.FromScore) return step.Level;
    }
    return DifficultySteps.back().Level;
}

// Gaps lie only between cells, one fewer than the cells: width 312, spacing 6 and 3 in a row give
// (312 - 12) / 3 = 100. itemsInRow must not be zero.
float TorsigridGameControls::CellSide(float width, float spacing, int itemsInRow) {
    return (width - spacing * static_cast<float>(itemsInRow - 1)) / static_cast<float>(itemsInRow);
}

QuandleGamePlaySave* TorsigridGameControls::CurrentPlay() { return Scores::Instance().GamePlaySave(); }

void TorsigridGameControls::OnCreate() {
    UITemplate::GameEvents::OnRestartAction.Subscribe(this, &TorsigridGameControls::ResetGame);
    UITemplate::GameEvents::OnSkipAction.Subscribe(this, &TorsigridGameControls::OnSkip);
    UITemplate::GameEvents::OnHintAction.Subscribe(this, &TorsigridGameControls::OnHint);
    GameManager::OnGameStateChanged.Subscribe(this, &TorsigridGameControls::OnGameStateChanged);
}

// The events are static and outlive this component; a subscription left behind would call a
// destroyed object.
void TorsigridGameControls::OnDestroy() {
    UITemplate::GameEvents::OnRestartAction.Unsubscribe(this, &TorsigridGameControls::ResetGame);
    UITemplate::GameEvents::OnSkipAction.Unsubscribe(this, &TorsigridGameControls::OnSkip);
    UITemplate::GameEvents::OnHintAction.Unsubscribe(this, &TorsigridGameControls::OnHint);
    GameManager::OnGameStateChanged.Unsubscribe(this, &TorsigridGameControls::OnGameStateChanged);
}

void TorsigridGameControls::Start() { StartSequence(StartUp()); }

engine::Sequence TorsigridGameControls::StartUp() {
    // Layout has run by the next frame, so the grid's width is real.
    co_await engine::WaitFrame{};
    gridWidth = gridLayout->GetTransform().GetRect().Width;
    ResetGame();
}

void TorsigridGameControls::ResetGame() {
    StopHint();
    Snap(kUnturned);
    timeChange = FirstSizeGrids;
    timeCChange = FirstSizeGrids;
    _change = true;
    _startGame = true;
    timeR = 1.0f;
    // Snap does nothing unless this is set, and clears it again, which leaves the grid unturned
    // and Rotate free to run the next spin.
    _isPermanent = true;
    _isCheckR = true;
    _transitionPending = false;
    Snap(kUnturned);
    auto& record = Scores::Instance();
    // A stored game goes on with its own score, time and grid size; without one a new record is
    // made. The count of grids per size starts over either way.
    QuandleGamePlaySave* play = record.FromSave() ? record.GamePlaySave() : nullptr;
    if (!play) {
        record.SetGamePlaySave(QuandleGamePlaySave{});
        record.SetHasNewHighScore(false);
        play = record.GamePlaySave();
        // The counters read the current record when it changes, and a new record is a change.
        QuandleGamePlaySave::OnCorrectChanged.Raise();
        QuandleGamePlaySave::OnIncorrectChanged.Raise();
    }
    ShowMemorizePanel(true);
    CountdownStep(*play);
    // Practice has no countdown; the label says so instead of standing at a number.
    if (UITemplate::PracticeSession::Active() && TimeText) TimeText->SetText("\u221E");
    // The lowest level holds for the first grid even in a continued game, as SpinStep reads the
    // score only once a spin starts: at score 12 the first grid lights at most 3 cells, the next
    // up to 9.
    numberOfRotation = DifficultySteps.back().Level.NumberOfRotation;
    _endRotation = false;
    _isCheckCorrect = false;
    _maxNumberResult = DifficultySteps.back().Level.MaxNumberResult;
    RefreshHintAvailable();
}

void TorsigridGameControls::Update() {
    // Without a play record there is no game to run: the end-of-game screen dropped it.
    QuandleGamePlaySave* play = CurrentPlay();
    if (!_startGame || !play) return;
    GridStep(*play);
    if (_isCheckCorrect) {
        CheckTaps(*play);
        // A tap may have ended the game, and a cleared level drops its play record there and then.
        play = CurrentPlay();
        if (!_startGame || !play) return;
        CountdownStep(*play);
    }
    if (_isStartRotation) SpinStep(*play);
}

// A new game has 5 grids of 3 by 3, then 8 of 4 by 4, then 11 of 5 by 5. A step up takes two
// frames: the first raises the size and refills the counter with _change still set, the second
// builds. At MaxItemInRow only the counters go on.
void TorsigridGameControls::GridStep(QuandleGamePlaySave& play) {
    if (!_change) return;
    if (timeCChange >= 1) {
        play.TotalItem = play.NumberItemInRow * play.NumberItemInRow;
        BuildGrid(play);
        _change = false;
        --timeCChange;
    } else {
        timeChange += SizeGridsStep;
        timeCChange = timeChange;
        if (play.NumberItemInRow <= MaxItemInRow - 1) {
            ++play.NumberItemInRow;
            if (_sizeAnnouncer) _sizeAnnouncer->Announce(play.NumberItemInRow);
        }
    }
    Scores::Save();
}

void TorsigridGameControls::BuildGrid(const QuandleGamePlaySave& play) {
    auto& gridObject = gridLayout->GetSceneObject();
    auto& scene = gridObject.GetScene();
    // A copy, since destroying cells changes the grid's children. They go at once so that the new
    // cells take child indexes from 0, the numbers _pResults and Cell use.
    const auto oldCells = gridObject.Children();
    for (engine::SceneObject* cell : oldCells) scene.DestroyImmediate(cell);
    _pResults.clear();
    const float side = CellSide(gridWidth, itemSpacing, play.NumberItemInRow);
    gridLayout->SetCellSize({side, side});
    const LitDraw draw = DrawLitCells(play.TotalItem, _maxNumberResult);
    _numberResult = draw.NumberResult;
    for (int i = 0; i < play.TotalItem; ++i) {
        engine::SceneObject* cell = scene.Instantiate(colorObj, &gridObject);
        if (!cell) continue;
        // Unique names give every cell its own path.
        cell->SetName("Cell" + std::to_string(i));
        if (auto* collider = cell->GetComponent<engine::BoxCollider2D>()) collider->SetSize(engine::Vector2{side, side});
        auto* item = cell->GetComponent<ItemClick>();
        if (!item) continue;
        if (std::find(draw.Lit.begin(), draw.Lit.end(), i) != draw.Lit.end()) {
            item->SetActive();
            _pResults.push_back(i);
        } else {
            item->SetDisable();
        }
    }
}

// One coin toss per cell, in order, made even once the number is used up. With 9 cells and a drawn
// 3, hits at cells 1 and 4 alone give Lit {1, 4} and NumberResult 1.
TorsigridGameControls::LitDraw TorsigridGameControls::DrawLitCellsOnce(int totalItem, int maxNumberResult) {
    LitDraw draw{engine::Random::Range(2, maxNumberResult + 1), {}};
    for (int i = 0; i < totalItem; ++i) {
        if (engine::Random::Range(0, 2) == 0 && draw.NumberResult >= 1) {
            --draw.NumberResult;
            draw.Lit.push_back(i);
        }
    }
    return draw;
}

// Nine cells all miss about once in 512 draws. With totalItem 0 no draw could ever light a cell,
// so the loop is not entered.
TorsigridGameControls::LitDraw TorsigridGameControls::DrawLitCells(int totalItem, int maxNumberResult) {
    // A grid without a lit cell cannot be won: draw it again by the same rule.
    LitDraw draw = DrawLitCellsOnce(totalItem, maxNumberResult);
    while (draw.Lit.empty() && totalItem > 0) draw = DrawLitCellsOnce(totalItem, maxNumberResult);
    return draw;
}

// The flag stays set until SpinStep ends the spin, so further presses do nothing. Without a panel
// or its group the spin still runs, just with no fade.
void TorsigridGameControls::StartRotation() {
    if (_isStartRotation) return;
    _isStartRotation = true;
    auto* group = memorizedPanel ? memorizedPanel->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->SetInteractable(false);
    engine::Tweens::AlphaTo(*group, 0.0f, ReadyFadeSeconds);
}

void TorsigridGameControls::ShowMemorizePanel(bool shown) {
    if (memorizedPanel) {
        memorizedPanel->SetActive(shown);
        if (auto* group = memorizedPanel->GetComponent<engine::CanvasGroup>(); group && shown) {
            // After a restart, a fade begun by StartRotation may still be running and would pull
            // the alpha down again.
            engine::Tweens::Cancel(*memorizedPanel);
            group->SetAlpha(1.0f);
            group->SetInteractable(true);
        }
    }
    if (_bottomButtons) _bottomButtons->SetAlpha(shown ? 0.0f : 1.0f);
}

// Runs on each frame of the spin; the kind is drawn on the first one only. The new limit on lit
// cells counts from the next grid, as this one is built. Rotate must precede Snap: on the last
// frame it sets _isPermanent, Snap then applies the final orientation, and recall opens in that
// same frame.
void TorsigridGameControls::SpinStep(const QuandleGamePlaySave& play) {
    const Difficulty difficulty = DifficultyFor(play.Correct());
    numberOfRotation = difficulty.NumberOfRotation;
    _maxNumberResult = difficulty.MaxNumberResult;
    for (int index : _pResults) {
        if (ItemClick* cell = Cell(index)) cell->SetDisable();
    }
    if (_isCheckR) {
        rotationType = static_cast<RotationType>(engine::Random::Range(0, numberOfRotation));
        _isCheckR = false;
    }
    const RotationKind& kind = KindOf(rotationType);
    Rotate(kind.Spin, kind.Speed);
    Snap(kind.Final);
    if (_endRotation) {
        _isCheckCorrect = true;
        _isStartRotation = false;
        ShowMemorizePanel(false);
        RefreshHintAvailable();
    }
}

// Turns while timeR lasts, one second, and leaves the frame that uses it up to Snap. At 90 degrees
// per second and frames of 0.25 s, three frames turn 67.5 degrees and the fourth snaps to 90.
void TorsigridGameControls::Rotate(Vector3 spin, float speed) {
    if (_isPermanent) return;
    const float dt = engine::Time::DeltaTime();
    timeR -= dt;
    if (timeR > 0.0f) {
        gridLayout->GetTransform().Rotate(spin * (speed * dt));
    } else {
        _isPermanent = true;
        _endRotation = true;
    }
}

void TorsigridGameControls::Snap(Vector3 eulerAngles) {
    if (!_isPermanent) return;
    gridLayout->GetTransform().SetEulerAngles(eulerAngles);
    _isPermanent = false;
    StandCellsUpright();
}

// During the spin the cells turn with the grid; the turn is undone only at a snap. With the grid
// at 90 degrees about Z, each cell gets a local -90.
void TorsigridGameControls::StandCellsUpright() {
    const engine::Quaternion undo = gridLayout->GetTransform().LocalRotation().Inverse();
    for (engine::SceneObject* cell : gridLayout->GetSceneObject().Children()) cell->GetTransform().SetLocalRotation(undo);
}

ItemClick* TorsigridGameControls::Cell(int index) const {
    engine::SceneObject* child = gridLayout->GetSceneObject().Child(static_cast<size_t>(index));
    return child ? child->GetComponent<ItemClick>() : nullptr;
}

void TorsigridGameControls::CheckTaps(QuandleGamePlaySave& play) {
    auto* clips = SoundManager::PublicInstance(GetSceneObject().GetScene());
    if (ItemClick::CheckOk) {
        const int index = ItemClick::ObjIndex;
        // Cleared before the tap is judged, or the next frame would count the same tap again.
        ItemClick::CheckOk = false;
        auto found = std::find(_pResults.begin(), _pResults.end(), index);
        if (found != _pResults.end()) {
            // Must come before SetActive: StopHint greys a cell still showing its hint, and stops
            // the sequence that would grey it later.
            if (index == _hintedCell) StopHint();
            if (ItemClick* cell = Cell(index)) cell->SetActive();
            _pResults.erase(found);
            RefreshHintAvailable();
            if (clips) UITemplate::SoundManager::Play(clips->GetRandomRightSound(), 1.0f, false);
            if (_pResults.empty()) {
                play.SetCorrect(play.Correct() + 1);
                if (UITemplate::LevelSession::TargetReached(play.Correct()) && UITemplate::LevelSession::ClearLevel()) {
                    StopPlaying();
                    // ClearLevel may have dropped the record behind play, so the mistake check
                    // below must not read it.
                    return;
                }
                StartTurnTransition();
            }
        } else {
            if (ItemClick* cell = Cell(index)) cell->SetWrong();
            play.SetIncorrect(play.Incorrect() + 1);
            if (clips) UITemplate::SoundManager::Play(clips->IncorrectClick, 1.0f, false);
        }
    }
    // Practice counts every mistake and ends only at its finish control.
    if (play.Incorrect() == MaxIncorrect && !UITemplate::PracticeSession::Active()) {
        play.HowEnded = QuandleGamePlaySave::Ending::ThreeMistakes;
        EndGame();
        if (clips) UITemplate::SoundManager::Play(clips->GameOverSound, 1.0f, false);
    }
}

// Time is tested before it is reduced, so the end comes one call after it runs out: 0.01 s less a
// frame of 0.02 leaves -0.01, shown as 0, and the next call ends the game.
void TorsigridGameControls::CountdownStep(QuandleGamePlaySave& play) {
    if (StopTimer || UITemplate::PracticeSession::Active()) return;
    if (play.TimeCRunning <= 0.0f) {
        play.HowEnded = QuandleGamePlaySave::Ending::TimeUp;
        EndGame();
        if (auto* clips = SoundManager::PublicInstance(GetSceneObject().GetScene()))
            UITemplate::SoundManager::Play(clips->TimesUpSound, 1.0f, false);
    } else {
        play.TimeCRunning -= engine::Time::DeltaTime();
    }
    if (TimeText) TimeText->SetText(std::to_string(engine::MathUtil::RoundToInt(play.TimeCRunning)));
    if (_countdownWarning) _countdownWarning->Show(play.TimeCRunning);
}

void TorsigridGameControls::EndGame() {
    GameManager::SetGameState(GameState::EndGame);
    StopPlaying();
}

void TorsigridGameControls::StopPlaying() {
    StopHint();
    if (_countdownWarning) _countdownWarning->Calm();
    _startGame = false;
    RefreshHintAvailable();
}

void TorsigridGameControls::StartTurnTransition() {
    // Pending until the sequence has built the way to the next grid: a skip from the pause
    // screen arrives while the field is switched off, and pausing mid-transition stops the
    // sequence for good. Either way it runs once the field is back.
    _transitionPending = true;
    StopHint();
    if (IsActiveAndEnabled()) StartSequence(TurnTransition());
}

void TorsigridGameControls::OnEnable() {
    if (_transitionPending) StartSequence(TurnTransition());
    // A hint cut short by a pause shows its cell again for the whole time.
    if (_hintedCell >= 0) _hintSequence = StartSequence(HintFlash());
    RefreshHintAvailable();
}

void TorsigridGameControls::OnDisable() { RefreshHintAvailable(); }

engine::Sequence TorsigridGameControls::TurnTransition() {
    _isCheckCorrect = false;
    _endRotation = false;
    if (_countdownWarning) _countdownWarning->Calm();
    RefreshHintAvailable();
    co_await engine::WaitRealSeconds{TurnStepSeconds};
    DisableAll();
    co_await engine::WaitRealSeconds{TurnStepSeconds};
    // No wait lies between here and Snap, so Update finds the grid unturned when it builds;
    // BuildGrid does not turn new cells upright itself.
    _change = true;
    // Looked up again after the waits: the record may have been dropped meanwhile.
    if (QuandleGamePlaySave* play = CurrentPlay()) play->TimeCRunning = _timeRunning;
    timeR = 1.0f;
    _isPermanent = true;
    _isCheckR = true;
    Snap(kUnturned);
    ShowMemorizePanel(true);
    // Cleared last: if stopped at either wait, the sequence starts again from its beginning in
    // OnEnable.
    _transitionPending = false;
}

void TorsigridGameControls::DisableAll() {
    for (engine::SceneObject* child : gridLayout->GetSceneObject().Children()) {
        if (auto* cell = child->GetComponent<ItemClick>()) cell->SetDisable();
    }
}

// A return from Pause matches neither branch, so the game goes on where it was; coming from Home
// or EndGame goes through ResetGame.
void TorsigridGameControls::OnGameStateChanged(GameState oldState, GameState newState) {
    if (newState == GameState::Pause && oldState == GameState::GamePlay) {
        Scores::Save();
    } else if (newState == GameState::GamePlay && (oldState == GameState::EndGame || oldState == GameState::Home)) {
        ResetGame();
    }
}

void TorsigridGameControls::OnHint() {
    if (!HintAvailable()) return;
    // HintAvailable has shown that such a cell exists. The search must precede StopHint, which
    // clears _hintedCell: with 2 and 5 left and 2 on show, another hint moves to 5.
    const auto unhinted =
        std::find_if(_pResults.begin(), _pResults.end(), [this](int index) { return index != _hintedCell; });
    StopHint();
    _hintedCell = *unhinted;
    _hintSequence = StartSequence(HintFlash());
    RefreshHintAvailable();
}

engine::Sequence TorsigridGameControls::HintFlash() {
    if (ItemClick* cell = Cell(_hintedCell)) cell->SetHint();
    co_await engine::WaitSeconds{HintSeconds};
    // Still to find (a found cell ends the hint at once): grey again.
    if (ItemClick* cell = Cell(_hintedCell)) cell->SetDisable();
    _hintedCell = -1;
    RefreshHintAvailable();
}

void TorsigridGameControls::StopHint() {
    if (_hintedCell < 0) return;
    StopSequence(_hintSequence);
    if (ItemClick* cell = Cell(_hintedCell); cell && cell->IsHinted()) cell->SetDisable();
    _hintedCell = -1;
}

bool TorsigridGameControls::HintAvailable() const {
    return IsActiveAndEnabled() && _startGame && _isCheckCorrect &&
           std::any_of(_pResults.begin(), _pResults.end(), [this](int index) { return index != _hintedCell; });
}

// Call after a change to anything HintAvailable reads: _startGame, _isCheckCorrect, _pResults,
// _hintedCell or the enabled state. Listeners hear only a changed answer.
void TorsigridGameControls::RefreshHintAvailable() {
    const bool available = HintAvailable();
    if (available == _hintAvailable) return;
    _hintAvailable = available;
    OnHintAvailableChanged.Raise(available);
}

void TorsigridGameControls::ResetProcessState() {
    OnHintAvailableChanged = engine::Event<bool>{engine::Event<bool>::WithNoOpListener{}};
}
