/*
 * Answers the puzzle command by reading the live scene and the current play record, without
 * changing either. Each request looks up the controls again, walks the children of their grid to
 * describe the cells, and then copies the controls' state into one JSON object. Keys that begin
 * with an underscore or are otherwise oddly spelt are part of the answer's format, so renaming one
 * breaks whoever reads it.
 */
#include "app/PuzzleCommands.h"

#include "app/Driver.h"
#include "app/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Scores.h"
#include "puzzle/ItemClick.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/TorsigridGameControls.h"
#include "screens/ColorsPreset.h"

namespace {

using Json = Driver::Json;

// Returns the first match in scene order, or null. The search runs again for each request, so no
// pointer is kept that a scene change could leave dangling.
TorsigridGameControls* FindControls(engine::Scene& scene) {
    for (engine::Component* c : scene.ComponentsInSceneOrder()) {
        if (auto* controls = dynamic_cast<TorsigridGameControls*>(c)) return controls;
    }
    return nullptr;
}

// The order of the tests decides when several apply: a cell that is both active and hinted is
// "lit", and a hinted one is "hint" whatever its colour. A cell without an image has no colour to
// compare and counts as "grey".
const char* LookOf(const ItemClick& cell) {
    if (cell._active) return "lit";
    if (cell.IsHinted()) return "hint";
    if (!cell._image) return "grey";
    // "wrong" is worked out from the picture, not from a flag: the image's colour must equal the
    // preset's normal red exactly. Painting wrong cells in another shade would turn this answer
    // into "grey".
    const auto wrong = UITemplate::ColorsPreset::GetColorByNameShade(UITemplate::ColorName::Red,
                                                                     UITemplate::ColorShade::Normal);
    return cell._image->GetColor() == wrong ? "wrong" : "grey";
}

// Gives JSON null when there is no play record, so a reader can tell that from a record whose
// counts are zero.
Json PlayRecord() {
    const auto* play = UITemplate::Scores::Instance().GamePlaySave();
    if (!play) return nullptr;
    return Json{{"Correct", play->Correct()},
                {"Incorrect", play->Incorrect()},
                {"TimeCRunning", play->TimeCRunning},
                {"NumberItemInRow", play->NumberItemInRow},
                {"TotalItem", play->TotalItem}};
}

// Path of the first button found under the memorized panel. A missing panel or button gives an
// empty string, so the key stays in the answer.
std::string StartRotationControlPath(const TorsigridGameControls& controls) {
    if (!controls.memorizedPanel) return "";
    auto* button = controls.memorizedPanel->GetComponentInChildren<engine::Button>(true);
    return button ? button->GetSceneObject().Path() : "";
}

} // namespace

void RegisterPuzzleCommands(Driver& driver) {
    // The handler outlives this function and holds the driver by reference, so the driver must not
    // move or go away while the command can still be run.
    driver.Register("puzzle", [&driver](const Json&) {
        TorsigridGameControls* controls = FindControls(driver.Session().GetScene());
        // Both pointers are checked here because the code below dereferences them freely.
        if (!controls || !controls->gridLayout) throw DriverError("no puzzle in the scene");
        const auto& grid = controls->gridLayout->GetSceneObject();
        Json cells = Json::array();
        for (engine::SceneObject* child : grid.Children()) {
            const auto* cell = child->GetComponent<ItemClick>();
            // A child without an ItemClick is still listed, with the look "none", so the array has
            // one entry for each child of the grid.
            cells.push_back(Json{{"index", child->SiblingIndex()},
                                 {"path", child->Path()},
                                 {"look", cell ? LookOf(*cell) : "none"}});
        }
        const auto euler = grid.GetTransform().EulerAngles();
        const auto* play = UITemplate::Scores::Instance().GamePlaySave();
        // gridSize comes from the play record, not from counting cells, so it is 0 without a
        // record even if the grid has children.
        return Json{{"gridSize", play ? play->NumberItemInRow : 0},
                    {"gridPath", grid.Path()},
                    {"cells", cells},
                    {"_pResults", controls->PendingResults()},
                    {"_numberResult", controls->NumberResult()},
                    {"_maxNumberResult", controls->MaxNumberResult()},
                    {"numberOfRotation", controls->NumberOfRotation()},
                    {"rotationType", RotationTypeName(controls->CurrentRotationType())},
                    {"_startGame", controls->StartGame()},
                    {"_change", controls->Change()},
                    {"_isStartRotation", controls->IsStartRotation()},
                    {"_isCheckCorrect", controls->IsCheckCorrect()},
                    {"_isPermanent", controls->IsPermanent()},
                    {"_isCheckR", controls->IsCheckR()},
                    {"_endRotation", controls->EndRotation()},
                    {"timeChange", controls->TimeChange()},
                    {"timeCChange", controls->TimeCChange()},
                    {"timeR", controls->TimeR()},
                    {"eulerAngles", Json::array({euler.X, euler.Y, euler.Z})},
                    {"TimeText", controls->TimeText ? controls->TimeText->GetText() : ""},
                    {"startRotationControl", StartRotationControlPath(*controls)},
                    {"CheckOk", ItemClick::CheckOk},
                    {"ObjIndex", ItemClick::ObjIndex},
                    {"GamePlaySave", PlayRecord()}};
    });
}
