#pragma once

#include <optional>
#include <string>

namespace gameservices {

// A display name as boards show it: plain text, cut to the board's width.
class PlayerName {
public:
    static constexpr size_t MaxCharacters = 24;

    // The name to store, or nothing with the reason in `refusal`: empty, control characters, or
    // markup that a game's rich text would act on.
    static std::optional<std::string> Clean(const std::string& text, std::string& refusal);
};

} // namespace gameservices
