// The player record's parser: a text it accepts, whole or in part, writes back to a text that
// reads whole as the same record, and a text it refuses changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/GameScores.h"
#include "progress/GameScoresJson.h"

using UITemplate::GameScores;
using UITemplate::GameScoresJson;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetup::Prepare("gamescores");
    // Settles the current language before the first input, as each run compares against it.
    MultiLanguage::MultiLanguageManager::DetectLanguage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string languageBefore = MultiLanguage::MultiLanguageManager::CurrentLanguage();
    const std::string untouched = GameScoresJson::Write(GameScores{});

    GameScores record;
    std::string error;
    const auto result = GameScoresJson::Read(text, record, error);
    if (result == GameScoresJson::ReadResult::Nothing || result == GameScoresJson::ReadResult::Unreadable) {
        if (GameScoresJson::Write(record) != untouched) std::abort();
        if (MultiLanguage::MultiLanguageManager::CurrentLanguage() != languageBefore) std::abort();
        return 0;
    }
    const std::string written = GameScoresJson::Write(record);
    GameScores reloaded;
    if (GameScoresJson::Read(written, reloaded, error) != GameScoresJson::ReadResult::Record) std::abort();
    if (GameScoresJson::Write(reloaded) != written) std::abort();
    return 0;
}
