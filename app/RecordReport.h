#pragma once

#include <nlohmann/json.hpp>

// What the driver shows of the player record.
namespace RecordReport {
// Every member of the current record under its own name: first the ones that are never stored
// (coins, stars, last spin, level indices), then the stored ones exactly as Scores::Save would
// write them, GamePlaySave being the play record or null. Loads the record on first use.
nlohmann::ordered_json Describe();
} // namespace RecordReport
