/*
 * Converts colours to and from hex text. Reading turns each pair of digits into a byte and the
 * bytes into floats; writing turns each float into a byte and looks up its two digits.
 */
#include "engine/math/Color.h"

#include <array>
#include <charconv>

namespace engine {

namespace {

std::optional<std::uint8_t> ParseHexByte(std::string_view digits) {
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check rejects a pair like "1G", where from_chars succeeds on the first digit and
    // stops early.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::uint8_t ToByte(float channel) {
    // Half of full scale is 127.5, which rounds to the even 128, written as 80.
    return static_cast<std::uint8_t>(MathUtil::RoundToInt(MathUtil::Clamp01(channel) * 255.0f));
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form stays opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    const std::size_t byteCount = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < byteCount; ++i) {
        const std::optional<std::uint8_t> byte = ParseHexByte(text.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex = "#";
    for (const float channel : {R, G, B, A}) {
        const std::uint8_t byte = ToByte(channel);
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

} // namespace engine
