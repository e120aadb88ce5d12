/*
 * Builds two pack entries in a scene, one for each difficulty preset, and checks what
 * SetDifficulty writes into their pictures and label. The presets sit in the same scene, and each
 * entry is given its image, emoji and text parts by hand before SetDifficulty runs.
 */
#include "progress/PackageController.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GamePresets.h"
#include "tests/progress/RecordFixture.h"

namespace {

class PackageControllerTest : public RecordFixture {};

TEST_F(PackageControllerTest, APackWithoutAnEmojiKeepsItsTemplatePicture) {
    engine::Scene scene;
    auto* presets = scene.CreateObject("GamePresets")->AddComponent<UITemplate::GamePresets>();
    UITemplate::LevelGroup plain;
    plain.MainColor = {0.2f, 0.4f, 0.6f, 1.0f};
    // The copy keeps MainColor, so one colour check below serves both indexes.
    UITemplate::LevelGroup smiling = plain;
    smiling.LevelGroupName = "Normal";
    smiling.Emoji = "emoji_normal";
    presets->Difficulties = {plain, smiling};
    for (int index : {0, 1}) {
        engine::SceneObject* entry = scene.CreateObject("Entry");
        auto* controller = entry->AddComponent<UITemplate::PackageController>();
        controller->_difficultyImage = entry->AddComponent<engine::Image>();
        engine::SceneObject* emoji = scene.CreateObject("Emoji", entry);
        controller->_emojiImage = emoji->AddComponent<engine::Image>();
        controller->_emojiImage->SetSprite("icon_packs");
        // The emoji starts switched off, so index 1 has to switch it on, while index 0 has to
        // leave both this state and the sprite set above alone.
        emoji->SetActive(false);
        controller->_levelsText = scene.CreateObject("Levels", entry)->AddComponent<engine::Text>();
        controller->SetDifficulty(index);
        EXPECT_EQ(controller->_emojiImage->Sprite(), index == 0 ? "icon_packs" : "emoji_normal") << index;
        EXPECT_EQ(emoji->ActiveSelf(), index == 1) << index;
        EXPECT_EQ(controller->_difficultyImage->GetColor(), plain.MainColor) << index;
        EXPECT_EQ(controller->_levelsText->GetText(), "0/50") << index;
    }
}

} // namespace
