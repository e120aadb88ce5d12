#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// What the markup made of one code point of a text.
struct StyledChar {
    enum class Role {
        Glyph,  // drawn as itself
        Markup, // part of a tag: drawn as nothing
        Quad,   // the first character of a quad tag: carries the placeholder square
    };
    Role Kind = Role::Glyph;
    bool Bold = false;
    bool Italic = false;
    int Size = 0;               // from a size tag; 0 keeps the text's own size
    std::optional<Color> Tint;  // from a colour tag
    std::string Sprite;         // a quad's sprite; empty for a plain placeholder
};

// Reads the rich-text tags <b>, <i>, <size=N>, <color=#RRGGBB[AA] or a name> with their closing
// tags, and <quad name=sprite/>. Tags must nest: a closing tag that does not close the innermost
// open one, an opening tag that is never closed, an unknown tag and a tag with a bad value all
// stay literal text. Tag and colour names are read in any case; values may be quoted.
class RichTextParser {
public:
    // One entry per code point of the text, written over out so that its storage is reused.
    static void Parse(std::u32string_view text, std::vector<StyledChar>& out);
};

} // namespace engine
