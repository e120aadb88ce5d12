/*
 * Checks which sound request a button click sends. The fixture listens to the sound hub and writes
 * each request down as text. The tests compare the whole list, so a surplus request fails them as
 * surely as a missing one.
 */
#include "audio/PlaySoundButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace UITemplate {
namespace {

class PlaySoundButtonTest : public ::testing::Test {
protected:
    PlaySoundButtonTest() {
        SoundManager::PlaySoundAction.Subscribe(this, 0, [this](SoundType type, float volume, bool loop) {
            // std::to_string gives a float six decimals, so type 1 at 0.25 without looping reads
            // "1 0.250000 once".
            _requests.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(volume) + (loop ? " loop" : " once"));
        });
        _object = _scene.CreateObject("Button");
        _button = _object->AddComponent<engine::Button>();
    }

    engine::Scene _scene;
    engine::SceneObject* _object;
    engine::Button* _button;
    std::vector<std::string> _requests;
};

TEST_F(PlaySoundButtonTest, WithItsDefaultsAClickPlaysButtonAtPointSevenOnce) {
    _object->AddComponent<PlaySoundButton>();
    _button->OnClick.Raise();
    EXPECT_EQ(_requests, std::vector<std::string>{"0 0.700000 once"});
}

TEST_F(PlaySoundButtonTest, PlaysItsOwnTypeAndVolumeUntilDestroyed) {
    PlaySoundButton* sound;
    {
        engine::Scene::BuildScope scope(_scene);
        sound = _object->AddComponent<PlaySoundButton>();
        sound->SetSoundType(SoundType::BackButton);
        sound->SetVolume(0.25f);
    }
    _button->OnClick.Raise();
    _scene.DestroyImmediate(sound);
    // The list must still hold just the first click's request, since the component is gone by now.
    _button->OnClick.Raise();
    EXPECT_EQ(_requests, std::vector<std::string>{"1 0.250000 once"});
}

} // namespace
} // namespace UITemplate
