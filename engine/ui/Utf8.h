#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text arrives as UTF-8; layout works on code points.
class Utf8 {
public:
    // One code point per well-formed sequence. Each byte of a malformed, overlong or surrogate
    // sequence becomes one U+FFFD, so the count is always defined.
    static std::u32string Decode(std::string_view text);
    // The length of Decode(text), without decoding. Counts add up over pieces cut at ASCII bytes.
    static size_t CountCodePoints(std::string_view text);
    // The start of text holding its first count code points, as CountCodePoints counts them.
    static std::string_view Prefix(std::string_view text, size_t count);
    // The text with each byte of a malformed sequence replaced by U+FFFD, as Decode reads it.
    static std::string WellFormed(std::string_view text);
};

} // namespace engine
