/*
 * Collects progress from three separate places into one JSON object: the level packs from the
 * presets, the current level game from static calls, and the wheel from both a static flag and its
 * component in the scene. Floats pass through Shortest, so they print as short decimals.
 */
#include "app/ProgressReport.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/FloatText.h"
#include "flow/GamePresets.h"
#include "progress/LevelSession.h"
#include "progress/WheelController.h"

namespace ProgressReport {

namespace {
// As the store keeps it: 23.333334, not 23.33333396911621.
double Shortest(float value) { return std::stod(engine::ShortestFloatText(value)); }
} // namespace

// Adds its keys to the caller's object and replaces those of the same name. Without presets, Packs
// is an empty array, not a missing key.
void Describe(const engine::Scene& scene, nlohmann::ordered_json& out) {
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    if (const auto* presets = UITemplate::GamePresets::Instance()) {
        for (const auto& pack : presets->Difficulties) {
            packs.push_back({{"LevelGroupName", pack.LevelGroupName},
                             {"TotalLevel", pack.TotalLevel},
                             {"CompletedLevel", pack.CompletedLevel()},
                             {"AverageCompletedTime", Shortest(pack.AverageCompletedTime())}});
        }
    }
    out["Packs"] = packs;
    out["LevelGame"] = {{"Active", UITemplate::LevelSession::Active()},
                        {"Target", UITemplate::LevelSession::Target()},
                        {"SecondsPlayed", Shortest(UITemplate::LevelSession::SecondsPlayed())}};
    nlohmann::ordered_json wheel{{"AlreadyShowed", UITemplate::WheelController::AlreadyShowed}};
    const engine::SceneObject* object = scene.Find("WheelController");
    const auto* controller = object ? object->GetComponent<UITemplate::WheelController>() : nullptr;
    // The first arm is wrapped in ordered_json so that both arms share a type. The result is null
    // when the scene has no such object or the object lacks the component.
    wheel["_prepareTime"] = controller ? nlohmann::ordered_json(Shortest(controller->PrepareTime())) : nullptr;
    out["WheelController"] = wheel;
}

} // namespace ProgressReport
