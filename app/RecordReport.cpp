/*
 * Builds one flat JSON object from the player record in two steps: first the values read through
 * its getters, then the members of its serialised form, written out and parsed again.
 */
#include "app/RecordReport.h"

#include "progress/GameScoresJson.h"
#include "progress/Scores.h"

namespace RecordReport {

nlohmann::ordered_json Describe() {
    const UITemplate::GameScores& record = UITemplate::Scores::Instance();
    nlohmann::ordered_json out{{"CurrentLevelIndex", record.CurrentLevelIndex()},
                               {"CurrentLevelGroupIndex", record.CurrentLevelGroupIndex()},
                               {"Coin", record.Coin()},
                               {"StarLevel", record.StarLevel()},
                               {"CurrentStar", record.CurrentStar()},
                               {"TotalStar", record.TotalStar()},
                               {"LastSpin", record.LastSpin().ToIsoString()}};
    // Read back from the stored form, so floats show as stored (14.3, not 14.300000190734863).
    const auto stored = nlohmann::ordered_json::parse(UITemplate::GameScoresJson::Write(record));
    // Assigning by name appends a new key at the end, or replaces the value in place, so the
    // stored form wins if a name occurs in both.
    for (const auto& [name, value] : stored.items()) out[name] = value;
    return out;
}

} // namespace RecordReport
