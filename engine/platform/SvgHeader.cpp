#include "engine/platform/SvgHeader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::platform {

namespace {
// Wider than any sprite the renderer would take.
constexpr float LargestSide = 16384.0f;

// The value of name="..." (or '...') inside the tag; a name must start after a space.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t cursor = at + name.size();
        while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
        if (cursor >= tag.size() || tag[cursor] != '=') continue;
        ++cursor;
        while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
        if (cursor >= tag.size() || (tag[cursor] != '"' && tag[cursor] != '\'')) continue;
        const size_t end = tag.find(tag[cursor], cursor + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(cursor + 1, end - cursor - 1);
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A number at the front of text, with what follows it.
std::optional<float> Number(std::string_view& text) {
    text = Trim(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

// A length in pixels: a number alone or with "px".
std::optional<float> Length(std::string_view text) {
    const auto value = Number(text);
    text = Trim(text);
    if (!value || !(text.empty() || text == "px")) return std::nullopt;
    return value;
}

std::optional<std::array<float, 2>> ViewBoxSize(std::string_view text) {
    std::array<float, 4> values{};
    for (float& value : values) {
        const auto number = Number(text);
        if (!number) return std::nullopt;
        value = *number;
        text = Trim(text);
        if (!text.empty() && text.front() == ',') text.remove_prefix(1);
    }
    if (!Trim(text).empty()) return std::nullopt;
    return std::array<float, 2>{values[2], values[3]};
}

std::optional<int> Pixels(float value) {
    if (!(value > 0.0f) || value > LargestSide) return std::nullopt;
    return static_cast<int>(std::ceil(value));
}
} // namespace

std::optional<SvgHeader> SvgHeader::Parse(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open + 4, close - open - 4);
    std::optional<float> width, height;
    const auto widthText = Attribute(tag, "width"), heightText = Attribute(tag, "height");
    if (widthText) {
        width = Length(*widthText);
        if (!width) return std::nullopt;
    }
    if (heightText) {
        height = Length(*heightText);
        if (!height) return std::nullopt;
    }
    if (!width || !height) {
        const auto viewBox = Attribute(tag, "viewBox");
        const auto box = viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
        if (!box) return std::nullopt;
        if (!width) width = (*box)[0];
        if (!height) height = (*box)[1];
    }
    const auto w = Pixels(*width), h = Pixels(*height);
    if (!w || !h) return std::nullopt;
    return SvgHeader{*w, *h};
}

} // namespace engine::platform
