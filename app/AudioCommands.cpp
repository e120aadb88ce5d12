/*
 * Answers the audio command by turning each event taken from the audio log into a JSON object, in
 * the order the log hands them over. The handler captures nothing, since the log is reached
 * through a static call and not through the session.
 */
#include "app/AudioCommands.h"

#include <string>

#include "app/Driver.h"
#include "engine/audio/AudioLog.h"
#include "engine/math/FloatText.h"

namespace {

using Json = Driver::Json;

// The shortest decimal that reads back as the float, so 0.7f answers 0.7 and not 0.699999988.
double ShortestDecimal(float value) { return std::stod(engine::ShortestFloatText(value)); }

} // namespace

void RegisterAudioCommands(Driver& driver) {
    driver.Register("audio", [](const Json&) {
        Json events = Json::array();
        for (const engine::AudioEvent& event : engine::AudioLog::TakeNew()) {
            events.push_back(Json{{"source", event.Source},
                                  {"action", event.ActionName()},
                                  {"clip", event.Clip},
                                  {"volume", ShortestDecimal(event.Volume)},
                                  {"loop", event.Loop}});
        }
        // With no new events the member is still there as an empty array, because events starts as
        // an array and not as null.
        return Json{{"events", events}};
    });
}
