#pragma once

#include <string>

namespace UITemplate {

// Texts that call the lit cells green have a second form that calls them lit, for high contrast,
// where the lit cells are near-white.
class ContrastTexts {
public:
    // The translate id to show: the text's "lit" form while high contrast is on, else the id.
    static std::string IdFor(std::string id);
};

} // namespace UITemplate
