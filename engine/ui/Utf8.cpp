/*
 * Walks UTF-8 text one sequence at a time: a file-local reader judges the sequence at the front,
 * and the public functions loop over it, moving on by the length it returns. Sharing that reader
 * makes decoding, counting, cutting and repairing agree on where code points start and which bytes
 * are malformed. The reader looks at the first byte unasked, so each loop tests for the end of the
 * text first.
 */
#include "engine/ui/Utf8.h"

#include <utility>

namespace engine {

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }


// The sequence at the start of text: its code point and its length in bytes, or U+FFFD and one
// byte when it is malformed.
std::pair<char32_t, size_t> Next(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    }
    // A stray continuation byte matches no branch and leaves length at 0. A sequence cut short by
    // the end of the text fails the size test, so the loop never reads past it.
    bool valid = length > 0 && length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        valid = IsContinuation(byte);
        value = (value << 6) | (byte & 0x3F);
    }
    // Indexed by length: the least value that needs that many bytes. C0 80 gives length 2 and
    // value 0, below 0x80, so it is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && value >= smallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (!valid) return {Replacement, 1};
    return {value, length};
}
} // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto [value, length] = Next(text.substr(i));
        out.push_back(value);
        i += length;
    }
    return out;
}

std::string Utf8::WellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto [value, length] = Next(text.substr(i));
        // The length tells a bad byte from a real U+FFFD in the text, which is three bytes long
        // and is copied.
        if (value == Replacement && length == 1) out += "\xEF\xBF\xBD";
        else out += text.substr(i, length);
        i += length;
    }
    return out;
}

size_t Utf8::CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) i += Next(text.substr(i)).second;
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t taken = 0; taken < count && end < text.size(); ++taken) end += Next(text.substr(end)).second;
    return text.substr(0, end);
}

} // namespace engine
