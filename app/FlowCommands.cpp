/*
 * Lets a script read the game's screen state and change it through GameManager's static calls. The
 * three commands share StateAnswer, so goto and back reply with the full state as it is right
 * after the change. Neither steps a frame, so a script must step before it can see effects that
 * need one.
 */
#include "app/FlowCommands.h"

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/ProgressReport.h"
#include "app/RecordReport.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "localisation/MultiLanguageManager.h"

namespace {

using Json = Driver::Json;
using UITemplate::GameManager;

Json StateAnswer(const engine::Scene& scene) {
    Json stack = Json::array();
    for (GameState s : GameManager::LastStates) stack.push_back(GameStateName(s));
    Json answer{{"GameState", GameStateName(GameManager::GetGameState())},
                {"LastStates", stack},
                {"BlockChangeGameState", GameManager::BlockChangeGameState()},
                {"timeScale", engine::Time::TimeScale()},
                {"CurrentLanguage", MultiLanguage::MultiLanguageManager::CurrentLanguage()}};
    // The record's members are added at the top level beside the state, not nested, and one with a
    // name already used would replace that value.
    const Json record = RecordReport::Describe();
    for (auto& [key, value] : record.items()) answer[key] = value;
    // This report writes straight into the answer, so it comes last and can see or replace what is
    // already there.
    ProgressReport::Describe(scene, answer);
    return answer;
}

} // namespace

void RegisterFlowCommands(Driver& driver) {
    driver.Register("state", [&driver](const Json&) { return StateAnswer(driver.Session().GetScene()); });
    driver.Register("goto", [&driver](const Json& request) {
        const std::string name = RequireString(request, "state");
        const auto state = GameStateFromName(name);
        // An unknown name is refused before GameManager is touched, so the state stays as it was.
        if (!state) throw DriverError("no state named " + name);
        GameManager::SetGameState(*state);
        return StateAnswer(driver.Session().GetScene());
    });
    driver.Register("back", [&driver](const Json&) {
        GameManager::ToLastState();
        return StateAnswer(driver.Session().GetScene());
    });
}
