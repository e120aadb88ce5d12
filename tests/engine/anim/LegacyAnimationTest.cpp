/*
 * Plays a one-second scale curve on a legacy animation component and checks what is left once time
 * runs past its end, then checks the answer to a clip name that was not added. The frame helper
 * steps 0.125 s per tick, so 12 ticks make 1.5 s. Clips have to be added before Play can find them
 * by name.
 */
#include "engine/anim/LegacyAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "AnimScene.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

struct WrapCase {
    const char* Name;
    WrapMode Mode;
    bool PlayingAfter;
    float ScaleAfter;     // 1.5 s into a 1 s clip
    bool WritesLastFrame; // still writing the pose once past the end
};

class LegacyAnimationTest : public AnimScene, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LegacyAnimationTest, WrapModeDecidesWhatHappensPastTheEnd) {
    const WrapCase& c = GetParam();
    auto clip = std::make_shared<AnimationClip>("Float", 1.0f);
    clip->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear({{0, 0}, {1, 1}}));
    SceneObject* ghost = scene.CreateObject("Ghost");
    auto* animation = ghost->AddComponent<LegacyAnimation>();
    animation->AddClip(clip, c.Mode);
    ASSERT_TRUE(animation->Play("Float"));
    Tick(12);
    EXPECT_EQ(animation->IsPlaying(), c.PlayingAfter);
    EXPECT_EQ(animation->IsPlaying("Float"), c.PlayingAfter);
    EXPECT_FLOAT_EQ(ghost->GetTransform().LocalScale().X, c.ScaleAfter);

    // A looping clip would be at 0.625 after one more tick, neither of the two values compared
    // below.
    if (c.Mode == WrapMode::Loop) return;
    // The curve stays between 0 and 1, so 7 can only remain if the clip has stopped writing.
    ghost->GetTransform().SetLocalScale({7, 1, 1});
    Tick();
    EXPECT_EQ(ghost->GetTransform().LocalScale().X, c.WritesLastFrame ? 1.0f : 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, LegacyAnimationTest,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, false, 1.0f, false},
                                           WrapCase{"Loop", WrapMode::Loop, true, 0.5f, true},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, true, 1.0f, true}),
                         [](const auto& test) { return std::string(test.param.Name); });

using LegacyAnimationPlayTest = AnimScene;

TEST_F(LegacyAnimationPlayTest, UnknownClipIsLoggedAndPlaysNothing) {
    auto* animation = scene.CreateObject("Ghost")->AddComponent<LegacyAnimation>();
    EXPECT_FALSE(animation->Play("Vanish"));
    EXPECT_FALSE(animation->IsPlaying());
    // The log line names both the object and the clip asked for.
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"Legacy animation on 'Ghost': no clip 'Vanish'"}));
}

} // namespace
