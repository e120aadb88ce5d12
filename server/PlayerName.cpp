/*
 * Turns a requested display name into the one to store, or refuses it with a reason. Forbidden
 * bytes are looked for first, then outer spaces go, then the length is cut.
 */
#include "server/PlayerName.h"

namespace gameservices {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<std::string> PlayerName::Clean(const std::string& text, std::string& refusal) {
    // The JSON parser has checked the UTF-8 already; what is left is what the text means.
    for (const unsigned char byte : text) {
        if (byte < 0x20 || byte == 0x7F) {
            refusal = "control character in name";
            return std::nullopt;
        }
        if (byte == '<' || byte == '>') {
            refusal = "markup in name";
            return std::nullopt;
        }
    }
    std::string name = Trimmed(text);
    if (name.empty()) {
        refusal = "empty name";
        return std::nullopt;
    }
    // Characters are counted by their first UTF-8 byte. The cut falls where the 25th would begin,
    // so no character is split.
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(name[i]))) continue;
        if (++characters > MaxCharacters) {
            name.resize(i);
            break;
        }
    }
    // The cut can leave a space at the end, so the name is trimmed again.
    return Trimmed(name);
}

} // namespace gameservices
