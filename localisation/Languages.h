#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/Language.h"

namespace MultiLanguage {

// The languages offered to the player, authored as the resource "Languages", in the order of the
// language screen's buttons, except that the screen moves the first entry's button to the end
// (see LanguagesManager): the shipped list therefore starts with the language shown last.
struct Languages {
    std::vector<Language> LanguageList;

    // Entries without both strings are skipped with a log line; text that is no list gives
    // nullopt and one log line.
    static std::optional<Languages> Parse(std::string_view text);
    static std::optional<Languages> Load(const std::string& path);
};

} // namespace MultiLanguage
