/*
 * Plays the grid-size banner as two tweens, a pop in scale and a delayed fade that finally
 * switches the banner off.
 */
#include "puzzle/GridSizeAnnouncer.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void GridSizeAnnouncer::Announce(int itemsInRow) {
    engine::SceneObject& banner = GetSceneObject();
    const std::string side = std::to_string(itemsInRow);
    if (_label) _label->SetText(side + " × " + side + "!");
    // A fade left over from an earlier call would otherwise dim and switch off the new banner.
    engine::Tweens::Cancel(banner);
    banner.SetActive(true);
    banner.GetTransform().SetLocalScale({0.6f, 0.6f, 1.0f});
    engine::Tweens::ScaleTo(banner, {1.0f, 1.0f, 1.0f}, PopSeconds);
    if (!_group) return;
    _group->SetAlpha(1.0f);
    // The fade starts after 0.25 + 0.9 = 1.15 seconds and ends at 1.55.
    engine::Tweens::AlphaTo(*_group, 0.0f, FadeSeconds,
                            {.Delay = PopSeconds + HoldSeconds, .OnComplete = [&banner] { banner.SetActive(false); }});
}
