/*
 * Checks the colour table in two ways: small JSON literals go through ColorsPreset::Parse to pin
 * down the lookup rules, and the shipped assets go through the cached table to prove they are
 * complete and follow the contrast setting. The asset tests share process-wide state, namely the
 * resource roots, the stored contrast choice and the table cache. They set the roots before the
 * first lookup, and they delete the stored key and reset the cache at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "screens/AccessibilitySettings.h"
#include "screens/ColorsPreset.h"

using namespace UITemplate;

namespace {

// A failed parse is reported without stopping the test, and a default Color is returned so that
// the empty optional is not dereferenced.
engine::Color Lookup(const char* json, ColorName name, ColorShade shade) {
    const auto table = ColorsPreset::Parse(json);
    EXPECT_TRUE(table.has_value());
    return table ? table->Lookup(name, shade) : engine::Color{};
}

TEST(ColorsPresetTest, OtherShadeFallsBackToTheLastEntryOfThatName) {
    const char* json = R"({"_presets":[
        {"ColorName":"Red","ColorShade":"Light","ColorPattern":[1,0,0,1]},
        {"ColorName":"Red","ColorShade":"Dark","ColorPattern":[0.5,0,0,1]}]})";
    EXPECT_EQ(Lookup(json, ColorName::Red, ColorShade::Normal), (engine::Color{0.5f, 0, 0, 1}));
}

TEST(ColorsPresetTest, FirstExactMatchWins) {
    // The second entry writes its name and shade as numbers; the expected red shows that the
    // earlier entry is returned.
    const char* json = R"({"_presets":[
        {"ColorName":"Red","ColorShade":"Normal","ColorPattern":[1,0,0,1]},
        {"ColorName":5,"ColorShade":1,"ColorPattern":[0,1,0,1]}]})";
    EXPECT_EQ(Lookup(json, ColorName::Red, ColorShade::Normal), (engine::Color{1, 0, 0, 1}));
}

TEST(ColorsPresetTest, UnknownNameIsTransparentBlack) {
    const char* json = R"({"_presets":[{"ColorName":"Red","ColorShade":"Normal","ColorPattern":[1,0,0,1]}]})";
    EXPECT_EQ(Lookup(json, ColorName::Ocean, ColorShade::Dark), (engine::Color{0, 0, 0, 0}));
}

TEST(ColorsPresetTest, UnreadableTextGivesNoTableAndALogLine) {
    engine::Log::SetEchoToStderr(false);
    // Discards lines logged earlier, so the count of 1 below belongs to Parse alone.
    engine::Log::TakeNew();
    EXPECT_FALSE(ColorsPreset::Parse("{not json").has_value());
    EXPECT_EQ(engine::Log::TakeNew().size(), 1u);
}

TEST(ColorsPresetTest, BothShippedTablesHaveEveryNameInEveryShade) {
    engine::Resources::SetRoots({TORSIGRID_SOURCE_DIR "/assets"});
    for (const bool highContrast : {false, true}) {
        UITemplate::AccessibilitySettings::SetHighContrast(highContrast);
        ColorsPreset::ResetCache();
        const ColorsPreset* table = ColorsPreset::Instance();
        ASSERT_NE(table, nullptr) << highContrast;
        // Covers 14 * 3 = 42 pairs. It searches _presets directly because Lookup falls back to
        // another shade of the same name, which would hide a missing entry.
        for (int name = 0; name < 14; ++name) {
            for (int shade = 0; shade < 3; ++shade) {
                const bool found = std::any_of(table->_presets.begin(), table->_presets.end(), [&](const ColorPreset& p) {
                    return p.ColorName == static_cast<ColorName>(name) && p.ColorShade == static_cast<ColorShade>(shade);
                });
                EXPECT_TRUE(found) << "colour " << name << " shade " << shade << " high contrast " << highContrast;
            }
        }
    }
    engine::KeyValueStore::Current().DeleteKey(UITemplate::AccessibilitySettings::HighContrastKey);
    ColorsPreset::ResetCache();
}

TEST(ColorsPresetTest, HighContrastChoiceSwapsTheCellColoursAtTheNextLookup) {
    engine::Resources::SetRoots({TORSIGRID_SOURCE_DIR "/assets"});
    ColorsPreset::ResetCache();
    // Read before the switch, with high contrast still off. The cache is not reset between the
    // lookups that follow, so each lookup has to notice the changed setting by itself.
    const engine::Color usual = ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Normal);
    UITemplate::AccessibilitySettings::SetHighContrast(true);
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Normal),
              (engine::Color{0.3529f, 0.0f, 0.0941f, 1.0f}));
    UITemplate::AccessibilitySettings::SetHighContrast(false);
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Normal), usual);
    engine::KeyValueStore::Current().DeleteKey(UITemplate::AccessibilitySettings::HighContrastKey);
    ColorsPreset::ResetCache();
}

} // namespace
