#include "audio/PlaySoundButton.h"

#include <cassert>

#include "audio/SoundManager.h"
#include "engine/ui/Button.h"

namespace UITemplate {

void PlaySoundButton::OnClick() { SoundManager::Play(_soundType, _volume, false); }

void PlaySoundButton::OnCreate() {
    _button = GetComponent<engine::Button>();
    assert(_button && "PlaySoundButton needs a Button on its object");
    if (_button) _button->OnClick.Subscribe(this, &PlaySoundButton::OnClick);
}

// The button may outlive this component; it must not call into it afterwards.
void PlaySoundButton::OnDestroy() {
    if (_button) _button->OnClick.Unsubscribe(this, &PlaySoundButton::OnClick);
}

} // namespace UITemplate
