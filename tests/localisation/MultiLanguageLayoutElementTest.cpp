/*
 * Checks that a layout element takes an unset preferred width from the text beside it and keeps a
 * height that was set.
 */
#include "localisation/MultiLanguageLayoutElement.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "localisation/MultiLanguageText.h"
#include "tests/localisation/LocalisationFixture.h"

namespace UITemplate {
namespace {

class MultiLanguageLayoutElementTest : public LocalisationTest {};

// On the fixed stand-in metrics a character of a size-40 text advances 20 and a line is 40 tall.
TEST_F(MultiLanguageLayoutElementTest, UnsetSizesFollowTheTextAndSceneSizesStay) {
    engine::Scene scene;
    engine::SceneObject* object = scene.CreateObject("Label");
    object->GetTransform().Place({0, 0}, {1000, 100});
    MultiLanguage::MultiLanguageText* text;
    MultiLanguageLayoutElement* element;
    {
        engine::Scene::BuildScope scope(scene);
        text = object->AddComponent<MultiLanguage::MultiLanguageText>();
        text->SetText("ab");
        element = object->AddComponent<MultiLanguageLayoutElement>();
        // Set while the scope is open, so it counts as a size from the scene and stays 120
        // although one line is 40 tall.
        element->SetPreferredHeight(120);
    }
    EXPECT_EQ(element->PreferredWidth(), 40.0f);

    text->SetText("abcd");
    EXPECT_EQ(element->PreferredWidth(), 80.0f);
    EXPECT_EQ(element->PreferredHeight(), 120.0f);

    // While disabled, the element misses the six-character text and keeps 4 * 20 = 80. Enabling it
    // measures again and gives 6 * 20 = 120.
    element->SetEnabled(false);
    text->SetText("abcdef");
    EXPECT_EQ(element->PreferredWidth(), 80.0f);
    element->SetEnabled(true);
    EXPECT_EQ(element->PreferredWidth(), 120.0f);
}

} // namespace
} // namespace UITemplate
