#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SdlFontProvider.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

float BaselineOf(const std::string& name, FontProvider& fonts) {
    const std::u32string text = Utf8::Decode(name);
    const std::vector<StyledChar> styles(text.size());
    std::vector<uint8_t> mayStart;
    LineBreaks::Find(text, styles, mayStart);
    TextSettings settings;
    settings.Anchor = Alignment::MiddleLeft;
    TextLayout layout(text, styles, mayStart, settings, fonts, 1.0f, {});
    layout.Arrange({0.0f, 0.0f, 600.0f, 80.0f});
    return layout.Chars()[0].Pen.Y;
}

TEST(TextBaselineTest, NamesInAFallbackFontSitOnTheBaselineOfTheLatinNamesInTheirRow) {
    platform::SdlFontProvider fonts;
    const float latin = BaselineOf("Anna", fonts);
    for (const char* name : {"さくら", "山田太郎", "王小明", "김민준", "Anna さくら"}) {
        EXPECT_FLOAT_EQ(BaselineOf(name, fonts), latin) << name;
    }
}

} // namespace
} // namespace engine
