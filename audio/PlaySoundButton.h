#pragma once

#include "audio/SoundType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace UITemplate {

// Plays a sound through the hub whenever the button on its object is clicked.
class PlaySoundButton : public engine::Component {
public:
    // Scene set-up.
    void SetSoundType(SoundType type) { _soundType = type; }
    void SetVolume(float volume) { _volume = volume; }

    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    SoundType _soundType = SoundType::Button;
    float _volume = 0.7f;
    engine::Ref<engine::Button> _button;
};

} // namespace UITemplate
