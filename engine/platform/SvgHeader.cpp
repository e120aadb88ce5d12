/*
 * Reads the size and viewBox from an SVG's opening tag by searching the text, without parsing the
 * XML, and can write the same text back with another size and viewBox. Parse and WithCanvas both
 * take the tag's bounds from OpeningTag and look attributes up with Attribute, whose offsets count
 * from the start of the tag's attributes, not of the text. Parse gives nothing when a size is in a
 * form it does not read. WithCanvas copies the rest of the document unchanged.
 */
#include "engine/platform/SvgHeader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/math/FloatText.h"

namespace engine::platform {

namespace {
// Wider than any sprite the renderer would take.
constexpr float LargestSide = 16384.0f;

struct AttributeSpan {
    size_t Begin = 0; // the name's first character
    size_t End = 0;   // past the closing quote
    std::string_view Value;
};

// name="..." (or '...') inside the tag; a name must start after a space.
std::optional<AttributeSpan> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Passes over a name that is the tail of another: the "width" in stroke-width follows a
        // hyphen.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t cursor = at + name.size();
        while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
        if (cursor >= tag.size() || tag[cursor] != '=') continue;
        ++cursor;
        while (cursor < tag.size() && std::isspace(static_cast<unsigned char>(tag[cursor]))) ++cursor;
        if (cursor >= tag.size() || (tag[cursor] != '"' && tag[cursor] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside. For ' width="64"' the span runs from 1 to 11 and the value is 64.
        const size_t end = tag.find(tag[cursor], cursor + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return AttributeSpan{at, end + 1, tag.substr(cursor + 1, end - cursor - 1)};
    }
    return std::nullopt;
}

// The attributes of the opening tag, between "<svg" and its ">".
std::optional<std::pair<size_t, size_t>> OpeningTag(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    return std::pair{open + 4, close};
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
    const auto [end, error] = ReadFloat(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    // Moves the caller's view past the number, so Length finds the unit there and ViewBoxValues
    // the next value.
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

// A length in pixels: a number alone or with "px".
std::optional<float> Length(std::string_view text) {
    const auto value = Number(text);
    text = Trim(text);
    // "12px" leaves "px" and passes; "100%" leaves "%" and gives nothing.
    if (!value || !(text.empty() || text == "px")) return std::nullopt;
    return value;
}

std::optional<std::array<float, 4>> ViewBoxValues(std::string_view text) {
    std::array<float, 4> values{};
    for (float& value : values) {
        const auto number = Number(text);
        if (!number) return std::nullopt;
        value = *number;
        text = Trim(text);
        if (!text.empty() && text.front() == ',') text.remove_prefix(1);
    }
    if (!Trim(text).empty()) return std::nullopt;
    return values;
}

std::optional<int> Pixels(float value) {
    // Written as a negation so that NaN fails too. Within the limit the cast to int cannot
    // overflow; 23.2 becomes 24, so a partly covered pixel still has room.
    if (!(value > 0.0f) || value > LargestSide) return std::nullopt;
    return static_cast<int>(std::ceil(value));
}

// The shortest text that reads back as the same float, whatever the locale.
void AppendNumber(std::string& text, float value) { text += ShortestFloatText(value); }
} // namespace

std::optional<SvgHeader> SvgHeader::Parse(std::string_view text) {
    const auto bounds = OpeningTag(text);
    if (!bounds) return std::nullopt;
    const std::string_view tag = text.substr(bounds->first, bounds->second - bounds->first);
    std::optional<float> width, height;
    const auto widthText = Attribute(tag, "width"), heightText = Attribute(tag, "height");
    if (widthText) {
        width = Length(widthText->Value);
        // A width that is there but unreadable ends the parse, even when a viewBox could supply
        // one.
        if (!width) return std::nullopt;
    }
    if (heightText) {
        height = Length(heightText->Value);
        if (!height) return std::nullopt;
    }
    const auto viewBoxText = Attribute(tag, "viewBox");
    // A malformed viewBox counts as a missing one: fatal only when a side has to come from it,
    // otherwise replaced by the default below.
    const auto viewBox = viewBoxText ? ViewBoxValues(viewBoxText->Value) : std::nullopt;
    if (!width || !height) {
        if (!viewBox) return std::nullopt;
        if (!width) width = (*viewBox)[2];
        if (!height) height = (*viewBox)[3];
    }
    const auto w = Pixels(*width), h = Pixels(*height);
    if (!w || !h) return std::nullopt;
    // Keeps the whole-pixel sides beside the exact ones: a width of 23.5 is held as 24 and as
    // 23.5, and the default viewBox uses the exact one.
    SvgHeader header{*w, *h, *width, *height, viewBox.value_or(std::array<float, 4>{0.0f, 0.0f, *width, *height})};
    header.FitsViewBoxItself = Attribute(tag, "preserveAspectRatio").has_value();
    return header;
}

std::optional<std::string> SvgHeader::WithCanvas(std::string_view text, float width, float height,
                                                 const std::array<float, 4>& viewBox) {
    const auto bounds = OpeningTag(text);
    if (!bounds) return std::nullopt;
    std::string_view tag = text.substr(bounds->first, bounds->second - bounds->first);
    // The bounds stop before '>', so the slash of a self-closing tag is the last character here.
    // It is set aside and put back after the new attributes.
    const bool selfClosing = tag.ends_with('/');
    if (selfClosing) tag.remove_suffix(1);
    std::vector<AttributeSpan> replaced;
    for (const std::string_view name : {"width", "height", "viewBox"})
        if (const auto span = Attribute(tag, name)) replaced.push_back(*span);
    // The spans were found in the order of the names, but the tag is copied front to back: out of
    // order, span.Begin - kept would wrap below zero.
    std::sort(replaced.begin(), replaced.end(), [](const auto& a, const auto& b) { return a.Begin < b.Begin; });

    std::string result(text.substr(0, bounds->first));
    size_t kept = 0;
    for (const AttributeSpan& span : replaced) {
        result.append(tag.substr(kept, span.Begin - kept));
        kept = span.End;
    }
    result.append(tag.substr(kept));
    result.append(" width=\"");
    AppendNumber(result, width);
    result.append("\" height=\"");
    AppendNumber(result, height);
    result.append("\" viewBox=\"");
    for (size_t i = 0; i < viewBox.size(); ++i) {
        if (i > 0) result.push_back(' ');
        AppendNumber(result, viewBox[i]);
    }
    result.append(selfClosing ? "\"/" : "\"");
    result.append(text.substr(bounds->second));
    return result;
}

} // namespace engine::platform
