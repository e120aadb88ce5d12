/*
 * Keeps the player record's text in a file next to the key-value store. Write and Read both take
 * their path from File, so an empty path makes the first do nothing and the second return nothing.
 */
#include "progress/StoredRecordCopy.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "progress/Scores.h"

namespace UITemplate {

std::filesystem::path StoredRecordCopy::File() {
    const std::filesystem::path& store = engine::KeyValueStore::Current().FilePath();
    if (store.empty()) return {};
    return store.parent_path() / FileName;
}

void StoredRecordCopy::Write(std::string_view text) {
    const std::filesystem::path file = File();
    if (file.empty()) return;
    const std::optional<std::string> failure = engine::AtomicFileWriter::Write(file, text);
    if (!failure) {
        _failureLogged = false;
        return;
    }
    // The exchange sets the flag and yields its old value, so failures in a row log one line; a
    // successful write clears it again.
    if (std::exchange(_failureLogged, true)) return;
    engine::Log::Write("GameSave copy " + file.string() + " could not be written (" + *failure + ")");
}

std::optional<std::string> StoredRecordCopy::Read() {
    const std::filesystem::path file = File();
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    // Checked before loading, so an oversized file never fills memory; exactly MaxRecordText bytes
    // still passes.
    if (error || size > Scores::MaxRecordText) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (!stream.good() && !stream.eof()) return std::nullopt;
    return text;
}

} // namespace UITemplate
