#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace UITemplate {

// A second copy of the stored player record, in a file beside the key-value store, written
// whole after each save: to a new file, synced, and renamed over the old one. The store's
// journal can lose its last commits without a word (a damaged frame drops every later one);
// the copy brings the record back.
class StoredRecordCopy {
public:
    static constexpr std::string_view FileName = "GameSave.json";

    // Beside the current store; nothing for a store made in memory. The first failure of a run
    // is logged.
    static void Write(std::string_view text);
    // The copy's text; nothing when there is none or it cannot be read.
    static std::optional<std::string> Read();
    static std::filesystem::path File();

    static void ResetProcessState() { _failureLogged = false; }

private:
    static inline bool _failureLogged = false;
};

} // namespace UITemplate
