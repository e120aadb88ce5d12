/*
 * Turns a table of sprite layouts keyed by content hash into text and back, and answers lookups in
 * it. Load finds the resource and hands its whole text to Parse, which builds the map that Find
 * reads. Write makes the text Parse accepts, so the field order, separators and number bases of
 * the two must change together.
 */
#include "engine/platform/SpriteLayoutIndex.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::platform {

namespace {
constexpr std::string_view Magic = "TGI1";

// The next field of line, separated by one space; false when there is none or it is no number.
template <typename Number>
bool Take(std::string_view& line, Number& value, int base = 10) {
    const size_t end = std::min(line.find(' '), line.size());
    const auto [stop, error] = std::from_chars(line.data(), line.data() + end, value, base);
    // The field must be a number to its last character: "12x" stops early and fails, as does the
    // empty field between two spaces.
    if (error != std::errc{} || stop != line.data() + end || end == 0) return false;
    line.remove_prefix(end == line.size() ? end : end + 1);
    return true;
}
} // namespace

SpriteLayoutIndex SpriteLayoutIndex::Load() {
    const auto file = Resources::FindFile(ResourcePath, Extension);
    if (!file) return {};
    // A file that cannot be opened reads as empty text, which Parse refuses for want of the magic,
    // so that case ends in the log line too.
    std::ifstream in(*file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto index = Parse(text)) return std::move(*index);
    Log::Write("Sprite layouts " + file->filename().string() + " ignored: not a layout index; sprites are measured");
    return {};
}

std::optional<SpriteLayoutIndex> SpriteLayoutIndex::Parse(std::string_view text) {
    if (!text.starts_with(Magic) || (text.size() > Magic.size() && text[Magic.size()] != '\n')) return std::nullopt;
    // A text of the magic alone has no newline to skip; it gives a valid, empty index.
    text.remove_prefix(std::min(text.size(), Magic.size() + 1));
    SpriteLayoutIndex index;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.size() ? end : end + 1);
        uint64_t hash = 0;
        SpriteDiskCache::Layout layout;
        if (!Take(line, hash, 16) || !Take(line, layout.Width) || !Take(line, layout.Height) || !Take(line, layout.Margin) ||
            !line.empty() || !SpriteDiskCache::IsPlausible(layout))
            return std::nullopt;
        // A hash listed twice keeps its last layout.
        index._layouts[hash] = layout;
    }
    return index;
}

std::string SpriteLayoutIndex::Write(const std::vector<Entry>& entries) {
    std::string text(Magic);
    text += '\n';
    for (const auto& [hash, layout] : entries) {
        char hex[17] = {};
        const auto written = std::to_chars(hex, hex + 16, hash, 16);
        // Pads to 16 digits: 0xab yields two digits, so 14 zeros go first.
        text.append(16 - static_cast<size_t>(written.ptr - hex), '0').append(hex, written.ptr);
        text += ' ' + std::to_string(layout.Width) + ' ' + std::to_string(layout.Height) + ' ' + std::to_string(layout.Margin) + '\n';
    }
    return text;
}

std::optional<SpriteDiskCache::Layout> SpriteLayoutIndex::Find(uint64_t hash) const {
    const auto it = _layouts.find(hash);
    if (it == _layouts.end()) return std::nullopt;
    return it->second;
}

} // namespace engine::platform
