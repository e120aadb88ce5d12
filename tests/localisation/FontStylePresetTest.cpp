/*
 * Checks how a FontStylePreset is read and queried. Parse turns JSON text into a preset or
 * nothing, Load does the same for an asset path and returns null on failure, and For picks the
 * entry of a language code or falls back to Default. The tests drain the log to see which lines a
 * call produced.
 */
#include "localisation/FontStylePreset.h"

#include <gtest/gtest.h>

#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

class FontStylePresetTest : public LocalisationTest {};

TEST_F(FontStylePresetTest, ShippedPresetsGiveEachCjkLanguageItsOwnFont) {
    UseShippedAssets();
    struct Font {
        const char* Language;
        const char* Family;
    };
    const Font fonts[] = {
        {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}, {"zh-cn", "Noto Sans CJK SC"},
        {"zh-tw", "Noto Sans CJK TC"}, {"en", "DejaVu Sans"}, {"ru", "DejaVu Sans"}, {"de", "DejaVu Sans"},
        {"fr", "DejaVu Sans"}, {"es", "DejaVu Sans"}, {"pt", "DejaVu Sans"}, {"vi", "DejaVu Sans"}, {"id", "DejaVu Sans"},
    };
    for (const char* path : {"FontPresets/Regular", "FontPresets/Bold"}) {
        const auto preset = FontStylePreset::Load(path);
        ASSERT_NE(preset, nullptr) << path;
        // The std::string makes this a comparison of text; two plain pointers would compare
        // addresses.
        const engine::FontStyle style = path == std::string("FontPresets/Bold") ? engine::FontStyle::Bold : engine::FontStyle::Normal;
        for (const Font& f : fonts) {
            EXPECT_EQ(preset->For(f.Language).Font, f.Family) << path << " " << f.Language;
            EXPECT_EQ(preset->For(f.Language).FontStyle, style) << path << " " << f.Language;
        }
    }
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

// Default serves the codes that have no alternative; it does not fill gaps inside one. The first
// ja entry names no Size and gets 60, not the 80 of Default.
TEST_F(FontStylePresetTest, TheFirstAlternativeForACodeWinsAndDefaultsFillTheRest) {
    const auto preset = FontStylePreset::Parse(R"({
        "FontStyleName": "Title",
        "Default": {"Font": "DejaVu Sans", "Size": 80},
        "Alternatives": [
            {"Font": "Unnamed"},
            {"Language": "ja", "Font": "Noto Sans CJK JP", "CaseFormat": "UpperCase", "LineSpacing": 1.5},
            {"Language": "ja", "Font": "Second"},
            {"Language": "ru", "Font": "DejaVu Sans", "FontStyle": "BoldAndItalic", "CaseFormat": "LowerCare"}
        ]})");
    ASSERT_TRUE(preset.has_value());
    EXPECT_EQ(preset->FontStyleName, "Title");
    const LanguageFontPreset& ja = preset->For("ja");
    EXPECT_EQ(ja.Font, "Noto Sans CJK JP");
    EXPECT_EQ(ja.CaseFormat, CaseFormat::UpperCase);
    // 1.5 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(ja.LineSpacing, 1.5f);
    EXPECT_EQ(ja.Size, 60);
    EXPECT_EQ(preset->For("ru").FontStyle, engine::FontStyle::BoldAndItalic);
    EXPECT_EQ(preset->For("ru").CaseFormat, CaseFormat::LowerCare);
    // An alternative without a code stands for "Russian", which is no code.
    EXPECT_EQ(preset->Alternatives[0].Language, "Russian");
    EXPECT_EQ(preset->For("en").Font, "DejaVu Sans");
    EXPECT_EQ(preset->For("en").Size, 80);
    // Codes match by exact case, so JA misses the ja entry and gets Default.
    EXPECT_EQ(preset->For("JA").Font, "DejaVu Sans");

    // The new size replaces both the 80 of Default and the 60 of ja, while the font of ja stays.
    const FontStylePreset sized = preset->WithSize(44);
    EXPECT_EQ(sized.For("en").Size, 44);
    EXPECT_EQ(sized.For("ja").Size, 44);
    EXPECT_EQ(sized.For("ja").Font, "Noto Sans CJK JP");
}

TEST_F(FontStylePresetTest, TextThatDescribesNoPresetIsRefusedWithOneLine) {
    // The texts cover a wrong outer shape, values of the wrong type, and values of the right type
    // that are still refused: Size 0, an empty Font and the style Heavy.
    const char* texts[] = {
        "not json",
        "[]",
        R"({"Default": {"Size": "big"}})",
        R"({"Default": {"Size": 0}})",
        R"({"Default": {"Font": ""}})",
        R"({"Default": {"FontStyle": "Heavy"}})",
        R"({"Default": {"CaseFormat": 1}})",
        R"({"Alternatives": {}})",
        R"({"Alternatives": [{"Language": 5}]})",
        R"({"FontStyleName": 1})",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(FontStylePreset::Parse(text).has_value()) << text;
        // TakeNew empties the log, so the count belongs to this text alone.
        EXPECT_EQ(engine::Log::TakeNew().size(), 1u) << text;
    }
}

TEST_F(FontStylePresetTest, AMissingOrBrokenAssetIsReportedOnce) {
    Write("FontPresets/Broken.json", "{");
    // Repeating the loads shows that a failure is remembered for its path: all six calls return
    // null, but only the first for each path logs, Missing before Broken.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FontStylePreset::Load("FontPresets/Missing"), nullptr);
        EXPECT_EQ(FontStylePreset::Load("FontPresets/Broken"), nullptr);
    }
    EXPECT_EQ(engine::Log::TakeNew(),
              (std::vector<std::string>{"Font preset not found: FontPresets/Missing", "Font preset is not readable: not JSON"}));
}

} // namespace
} // namespace MultiLanguage
