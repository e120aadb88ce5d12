/*
 * Checks how PlayerName::Clean turns typed text into a name or a reason for refusing it.
 */
#include <gtest/gtest.h>

#include "server/PlayerName.h"

namespace {

using gameservices::PlayerName;

TEST(PlayerNameTest, NamesAreTrimmedCutByCharacterOrRefused) {
    struct Case {
        std::string In;
        std::optional<std::string> Out;
    };
    // The limit is 24 characters, not bytes: 22 Cyrillic letters and two spaces survive. The cut
    // can leave a space at the end, which is trimmed too, so the 26 Latin characters leave 23.
    const Case cases[] = {
        {"  Ann ", "Ann"},
        {"Светлана Владимировна Кузнецова", "Светлана Владимировна Ку"},
        {"佐藤ハルト", "佐藤ハルト"},
        {"abcdefghijklmnopqrstuvw yz", "abcdefghijklmnopqrstuvw"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"<b>Ann</b>", std::nullopt},
        {"Ann\nBob", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_EQ(PlayerName::Clean(c.In, refusal), c.Out) << c.In;
        EXPECT_EQ(refusal.empty(), c.Out.has_value()) << c.In;
    }
}

} // namespace
