#include "puzzle/CountdownWarning.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Graphic.h"
#include "puzzle/SoundManager.h"

namespace {

// How much larger the label is at the start of a pulse.
constexpr float kPulseGrowth = 0.25f;

} // namespace

void CountdownWarning::Show(float remaining) {
    const bool warning = remaining > 0.0f && remaining <= WarningSeconds;
    SetWarning(warning);
    if (!warning) return;
    // The shown number is rounded, so it changes where the time left passes a half: a pulse
    // starts there (fade 1) and settles before the next one (fade 0).
    const float fade = std::fmod(remaining + 0.5f, 1.0f);
    const float scale = 1.0f + kPulseGrowth * fade * fade;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    // One tick for each number shown, 5 down to 1; the end has a sound of its own.
    const int second = engine::MathUtil::RoundToInt(remaining);
    if (second < 1 || second == _tickedSecond) return;
    _tickedSecond = second;
    if (auto* clips = SoundManager::PublicInstance(GetSceneObject().GetScene()))
        UITemplate::SoundManager::Play(clips->CountdownTickSound, 1.0f, false);
}

void CountdownWarning::Calm() { SetWarning(false); }

void CountdownWarning::SetWarning(bool warning) {
    if (warning == _warning) return;
    _warning = warning;
    if (_label) _label->SetColor(warning ? _warningColor : _normalColor);
    if (warning) return;
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _tickedSecond = 0;
}
