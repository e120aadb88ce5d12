/*
 * Turns tagged text into one style entry per code point. ReadTags first collects the well-formed
 * tags in text order, then MatchTags marks those that pair up, and Parse finally walks the text
 * with a stack of styles, pushing at an opening tag and popping at its closing one. Matching has
 * to finish before styling starts, because an opening tag counts only if its closing tag turns up
 * later. Markup keeps its entries in the output, so an index into the text is also an index into
 * the result.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

namespace {
// Longer than any tag we write; a lone '<' in a long sentence is then found quickly to be text.
constexpr size_t MaxTagLength = 128;
// Inclusive; sizes start at 1, which leaves 0 free to mean that no size was read.
constexpr int MaxTagSize = 999;

struct NamedColor {
    std::string_view Name;
    Color Value;
};

constexpr std::array<NamedColor, 23> ColorNames{{
    {"aqua", Color::FromBytes(0x00, 0xFF, 0xFF)},      {"black", Color::FromBytes(0x00, 0x00, 0x00)},
    {"blue", Color::FromBytes(0x00, 0x00, 0xFF)},      {"brown", Color::FromBytes(0xA5, 0x2A, 0x2A)},
    {"cyan", Color::FromBytes(0x00, 0xFF, 0xFF)},      {"darkblue", Color::FromBytes(0x00, 0x00, 0xA0)},
    {"fuchsia", Color::FromBytes(0xFF, 0x00, 0xFF)},   {"gray", Color::FromBytes(0x80, 0x80, 0x80)},
    {"green", Color::FromBytes(0x00, 0x80, 0x00)},     {"grey", Color::FromBytes(0x80, 0x80, 0x80)},
    {"lightblue", Color::FromBytes(0xAD, 0xD8, 0xE6)}, {"lime", Color::FromBytes(0x00, 0xFF, 0x00)},
    {"magenta", Color::FromBytes(0xFF, 0x00, 0xFF)},   {"maroon", Color::FromBytes(0x80, 0x00, 0x00)},
    {"navy", Color::FromBytes(0x00, 0x00, 0x80)},      {"olive", Color::FromBytes(0x80, 0x80, 0x00)},
    {"orange", Color::FromBytes(0xFF, 0xA5, 0x00)},    {"purple", Color::FromBytes(0x80, 0x00, 0x80)},
    {"red", Color::FromBytes(0xFF, 0x00, 0x00)},       {"silver", Color::FromBytes(0xC0, 0xC0, 0xC0)},
    {"teal", Color::FromBytes(0x00, 0x80, 0x80)},      {"white", Color::FromBytes(0xFF, 0xFF, 0xFF)},
    {"yellow", Color::FromBytes(0xFF, 0xFF, 0x00)},
}};

enum class TagKind { Bold, Italic, Size, Color, Quad };

struct Tag {
    TagKind Kind = TagKind::Bold;
    bool Closing = false;
    size_t Begin = 0; // the '<'
    size_t End = 0;   // past the '>'
    int Size = 0;
    Color Tint;
    std::string Sprite;
    // Set by MatchTags; Parse passes over a tag where this is still false, so its characters are
    // styled as text.
    bool Matched = false;
};

// Folds only A to Z, whatever the locale; other characters pass through unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return out;
}

// Strips one pair of equal quotes. The length check keeps a lone quote character from counting as
// both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character it cannot use, so the end check is what rejects a
    // value such as 12px. Empty and overflowing values come back as errors.
    if (error != std::errc{} || end != value.data() + value.size() || size < 1 || size > MaxTagSize) return std::nullopt;
    return size;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return Color::FromHex(value);
    const std::string name = Lower(value);
    for (const NamedColor& named : ColorNames) {
        if (named.Name == name) return named.Value;
    }
    return std::nullopt;
}

std::optional<TagKind> KindNamed(std::string_view name) {
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    if (name == "size") return TagKind::Size;
    if (name == "color") return TagKind::Color;
    return std::nullopt;
}

// <quad name=coin/>: attributes other than the sprite's name are ignored.
bool ReadQuad(std::string_view body, Tag& tag) {
    if (!body.ends_with('/')) return false;
    body.remove_suffix(1);
    // With no space, find returns npos and min turns that into the whole body.
    const size_t nameEnd = std::min(body.find(' '), body.size());
    if (Lower(body.substr(0, nameEnd)) != "quad") return false;
    tag.Kind = TagKind::Quad;
    body.remove_prefix(nameEnd);
    while (!body.empty()) {
        const size_t start = body.find_first_not_of(' ');
        // Only spaces are left, as when one stands before the closing slash.
        if (start == std::string_view::npos) break;
        body.remove_prefix(start);
        const size_t end = std::min(body.find(' '), body.size());
        const std::string_view attribute = body.substr(0, end);
        body.remove_prefix(end);
        const size_t equals = attribute.find('=');
        if (equals != std::string_view::npos && Lower(attribute.substr(0, equals)) == "name")
            tag.Sprite = std::string(Unquote(attribute.substr(equals + 1)));
    }
    return true;
}

bool ReadBody(std::string_view body, Tag& tag) {
    if (ReadQuad(body, tag)) return true;
    if (body.starts_with('/')) {
        const auto kind = KindNamed(Lower(body.substr(1)));
        if (!kind) return false;
        tag.Kind = *kind;
        tag.Closing = true;
        return true;
    }
    const size_t equals = body.find('=');
    // With no equals sign, the npos length makes the whole body the name.
    const auto kind = KindNamed(Lower(body.substr(0, equals)));
    if (!kind) return false;
    tag.Kind = *kind;
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? Unquote(body.substr(equals + 1)) : std::string_view{};
    switch (*kind) {
    case TagKind::Bold:
    case TagKind::Italic: return !hasValue;
    case TagKind::Size:
        if (const auto size = ParseSize(value)) tag.Size = *size;
        // Size is still 0 when parsing failed, so a missing or bad value turns the tag down here.
        return tag.Size > 0;
    case TagKind::Color:
        if (const auto color = ParseColor(value)) {
            tag.Tint = *color;
            return true;
        }
        return false;
    case TagKind::Quad: break;
    }
    return false;
}

// The tag that starts at text[begin] == '<', if it is one we know.
std::optional<Tag> ReadTag(std::u32string_view text, size_t begin) {
    std::string body;
    for (size_t i = begin + 1; i < text.size() && i - begin < MaxTagLength; ++i) {
        const char32_t c = text[i];
        if (c == U'>') {
            Tag tag;
            tag.Begin = begin;
            tag.End = i + 1;
            if (!ReadBody(body, tag)) return std::nullopt;
            return tag;
        }
        // Another '<' ends the attempt, since no tag contains one. Refusing everything outside
        // printable ASCII also lets the cast below keep each character's value.
        if (c == U'<' || c > 0x7E || c < 0x20) return std::nullopt;
        body += static_cast<char>(c);
    }
    return std::nullopt;
}

std::vector<Tag> ReadTags(std::u32string_view text) {
    std::vector<Tag> tags;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'<') continue;
        if (auto tag = ReadTag(text, i)) {
            // The loop's increment then lands just past the tag. After a failed read it advances
            // by one character instead, so a tag beginning inside the rejected stretch is still
            // found.
            i = tag->End - 1;
            tags.push_back(std::move(*tag));
        }
    }
    return tags;
}

// Pairs each closing tag with the innermost open tag of its kind, if that is the innermost of all.
void MatchTags(std::vector<Tag>& tags) {
    // Points into tags, which must not grow or shrink while this is in use. With b and i opened in
    // that order, then b closed before i, the closing b finds i on top and is ignored, the closing
    // i pairs up, and the opening b is left unmatched.
    std::vector<Tag*> open;
    for (Tag& tag : tags) {
        if (tag.Kind == TagKind::Quad) {
            tag.Matched = true;
        } else if (!tag.Closing) {
            open.push_back(&tag);
        } else if (!open.empty() && open.back()->Kind == tag.Kind) {
            open.back()->Matched = true;
            tag.Matched = true;
            open.pop_back();
        }
    }
}

StyledChar Apply(StyledChar style, const Tag& tag) {
    switch (tag.Kind) {
    case TagKind::Bold: style.Bold = true; break;
    case TagKind::Italic: style.Italic = true; break;
    case TagKind::Size: style.Size = tag.Size; break;
    case TagKind::Color: style.Tint = tag.Tint; break;
    case TagKind::Quad: break;
    }
    return style;
}
} // namespace

void RichTextParser::Parse(std::u32string_view text, std::vector<StyledChar>& out) {
    out.assign(text.size(), StyledChar{});
    std::vector<Tag> tags = ReadTags(text);
    if (tags.empty()) return;
    MatchTags(tags);
    // The bottom entry is the default style and is never popped, because each matched closing tag
    // has a matched opening tag before it.
    std::vector<StyledChar> styles{StyledChar{}};
    auto next = tags.begin();
    for (size_t i = 0; i < text.size();) {
        while (next != tags.end() && !next->Matched) ++next;
        if (next == tags.end() || next->Begin != i) {
            out[i++] = styles.back();
            continue;
        }
        const Tag& tag = *next++;
        // Copied before the stack changes, so an opening tag's characters carry the style outside
        // it and a closing tag's the style inside.
        StyledChar markup = styles.back();
        markup.Kind = StyledChar::Role::Markup;
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(tag.Begin), out.begin() + static_cast<std::ptrdiff_t>(tag.End), markup);
        if (tag.Kind == TagKind::Quad) {
            out[tag.Begin].Kind = StyledChar::Role::Quad;
            out[tag.Begin].Sprite = tag.Sprite;
        } else if (tag.Closing) {
            styles.pop_back();
        } else {
            // Builds on the enclosing style, so bold inside size 20 gives both, while an inner
            // size or colour replaces the outer one until it is popped.
            styles.push_back(Apply(styles.back(), tag));
        }
        i = tag.End;
    }
}

} // namespace engine
