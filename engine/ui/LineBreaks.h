#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichTextParser.h"

namespace engine {

// Where a line may begin in a text. The platform installs a breaker with the full rules of every
// script (a Japanese line then breaks between phrases); without one, or when it fails, a table of
// the common rules serves: after spaces and between characters of scripts written without spaces.
// On top of either, no line starts with closing punctuation (。、！？ー」) or follows an opening
// bracket, and a number keeps its unit ("15 秒" stays on one line).
class LineBreaks {
public:
    // Fills mayStart with one flag per code point of ink (text without markup); false when it
    // cannot, so the table serves instead.
    using Breaker = bool (*)(std::u32string_view ink, const std::string& language, std::vector<uint8_t>& mayStart);

    // Null goes back to the table.
    static void SetBreaker(Breaker breaker) { _breaker = breaker; }
    // The language of the texts, as a code such as "ja" or "zh-cn".
    static void SetLanguage(std::string code) { _language = std::move(code); }

    // One flag per code point of the text: whether a line may begin there. Markup takes no part;
    // a quad counts as one object.
    static void Find(std::u32string_view text, const std::vector<StyledChar>& styles, std::vector<uint8_t>& mayStart);
    // The table's breaks for ink alone.
    static void FindByTable(std::u32string_view ink, std::vector<uint8_t>& mayStart);

private:
    static inline Breaker _breaker = nullptr;
    static inline std::string _language;
};

} // namespace engine
