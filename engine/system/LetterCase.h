#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::platform {

// Letters changed to upper or lower case by the rules of a language ("de", "tr", "zh-tw"): through
// ICU on the desktop, through the browser's own locale-aware mapping in the browser build. A tag
// that does not parse takes the rules common to all languages; ill-formed UTF-8 becomes U+FFFD.
class LetterCase {
public:
    // Nothing, after one log line, when no case mapping is to be had.
    static std::optional<LetterCase> For(std::string_view language);

    std::string Upper(std::string_view text) const;
    std::string Lower(std::string_view text) const;

private:
    explicit LetterCase(std::string locale) : _locale(std::move(locale)) {}
    std::string Changed(std::string_view text, bool upper) const;

    std::string _locale;
};

} // namespace engine::platform
