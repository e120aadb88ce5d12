/*
 * Declares the functions that build the screens and register the loader, so that scene code can
 * call them without the screens' own headers. The forward declarations are enough for pointers and
 * references; a builder's source includes UiManager.h to fill the manager's fields.
 */
#pragma once

namespace engine {
class SceneObject;
}
namespace UITemplate {
class UiManager;
}

// Each builds one screen under the canvas and hands it to the panel manager.
void BuildHomePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildGamePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildPausePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildEndGamePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildSettingsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildRatePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildLanguagesPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
// Fills ui._gamePlatformPanel. Its backdrop is a shade and not the opaque picture, and its decline
// button goes back to the last state.
void BuildSignInPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildPackagesPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildLevelsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildStatisticsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildRankPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildLevelClearPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
void BuildWheelPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui);
// The leaderboard chooser and the board screen.
void BuildLeaderBoardPanels(engine::SceneObject* canvas, UITemplate::UiManager& ui);
// The waiting loader at "Prefabs/Loader".
void RegisterLoaderTemplate();
