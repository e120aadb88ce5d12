/*
 * Checks how a sound holder picks clips and how one holder per scene stays registered. Each test
 * builds its own scene and adds components to objects in it. The registration tests depend on
 * order: which holder is added first, and whether its object is active then, decides which one the
 * scene keeps.
 */
#include "puzzle/SoundManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

TEST(GameSoundManagerTest, RandomRightClipDrawsEveryClipOfTheList) {
    // The fixed seed makes the 300 draws repeatable, so the count check below cannot fail by
    // chance from run to run.
    engine::Random::InitState(7);
    const engine::AudioClip clips[] = {engine::AudioClip("right_1"), engine::AudioClip("right_2"),
                                       engine::AudioClip("right_3")};
    engine::Scene scene;
    auto* holder = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    holder->ListRightSounds = {&clips[0], &clips[1], &clips[2]};
    std::map<const engine::AudioClip*, int> drawn;
    for (int i = 0; i < 300; ++i) ++drawn[holder->GetRandomRightSound()];
    // A null or foreign pointer would be a fourth key. An even draw gives about 100 per clip, so
    // the bound of 50 leaves wide room.
    ASSERT_EQ(drawn.size(), 3u);
    for (const engine::AudioClip& clip : clips) EXPECT_GT(drawn[&clip], 50) << clip.Name();

    holder->ListRightSounds.clear();
    EXPECT_EQ(holder->GetRandomRightSound(), nullptr);
}

TEST(GameSoundManagerTest, SecondHolderRemovesItsOwnObject) {
    engine::Scene scene;
    auto* first = scene.CreateObject("First")->AddComponent<SoundManager>();
    engine::SceneObject* secondObject = scene.CreateObject("Second");
    secondObject->AddComponent<SoundManager>();
    scene.Tick(0.016f);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_EQ(SoundManager::PublicInstance(scene), first);
    EXPECT_TRUE(first->GetSceneObject().SurvivesSceneLoads());
}

TEST(GameSoundManagerTest, WithoutALiveInstanceTheFirstHolderInTheSceneRegisters) {
    engine::Scene scene;
    engine::SceneObject* firstObject = scene.CreateObject("First");
    firstObject->AddComponent<SoundManager>();
    // Not created while its object is inactive, so it never met the first one.
    engine::SceneObject* waiting = scene.CreateObject("Waiting");
    waiting->SetActive(false);
    auto* later = waiting->AddComponent<SoundManager>();
    scene.DestroyImmediate(firstObject);

    // The lookup itself must register the holder, though its object is still inactive.
    EXPECT_EQ(SoundManager::PublicInstance(scene), later);
    EXPECT_TRUE(waiting->SurvivesSceneLoads());
    waiting->SetActive(true);
    EXPECT_EQ(SoundManager::PublicInstance(scene), later);
    EXPECT_NE(scene.Find("Waiting"), nullptr);
}

} // namespace
