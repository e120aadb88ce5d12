/*
 * Checks what an object receives from the CanvasGroups on itself and its ancestors: alphas
 * multiply, and one enabled group that says no decides a flag for what lies below it.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

using namespace engine;

TEST(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
    Scene scene;
    SceneObject* outer = scene.CreateObject("Outer");
    SceneObject* inner = scene.CreateObject("Inner", outer);
    SceneObject* leaf = scene.CreateObject("Leaf", inner);
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    outerGroup->SetInteractable(false);
    innerGroup->SetBlocksRaycasts(false);
    // The leaf has no group of its own: inner's 0.5 times outer's 0.5 gives 0.25. Settings pass
    // downwards only, so outer keeps 0.5 and still blocks raycasts.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*outer), 0.5f);
    EXPECT_FALSE(CanvasGroup::IsInteractable(*leaf));
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*outer));
    // A disabled group has no say.
    outerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::IsInteractable(*leaf));
}
