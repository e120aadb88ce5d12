/*
 * Swaps a translate id for its high-contrast form by walking a small fixed table, with the setting
 * read afresh on each call.
 */
#include "screens/ContrastTexts.h"

#include <array>
#include <string_view>
#include <utility>

#include "screens/AccessibilitySettings.h"

namespace UITemplate {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> LitForms{{
    {"Memorize the green cells", "Memorize the lit cells"},
    {"Tap where the green cells went", "Tap where the lit cells went"},
    {"Message 0", "Message 0 lit"},
    {"Message 3", "Message 3 lit"},
}};
} // namespace

std::string ContrastTexts::IdFor(std::string id) {
    if (!AccessibilitySettings::HighContrast()) return id;
    for (const auto& [green, lit] : LitForms) {
        if (id == green) return std::string(lit);
    }
    // An id without a lit form comes back unchanged, even in high contrast.
    return id;
}

} // namespace UITemplate
