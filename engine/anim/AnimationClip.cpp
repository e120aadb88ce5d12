/*
 * Stores curves and timeline events, and answers two separate questions about them: what pose the
 * targets have at a time, and which events a stretch of play passes. Sample takes a time within
 * the clip, while EventsCrossed takes running play time that keeps growing over the loops.
 * Sampling gathers rotations in one mutable buffer per clip, so two samples of the same clip must
 * not overlap.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
bool NeedsCanvasGroup(AnimatedProperty p) { return p == AnimatedProperty::CanvasGroupAlpha; }
bool NeedsGraphic(AnimatedProperty p) { return p == AnimatedProperty::GraphicAlpha; }
} // namespace

// Finds the object's entry by address or adds one, then marks the axis as driven. A later curve on
// the same axis replaces the earlier value.
void AnimationClip::WriteEuler(std::vector<EulerWrite>& writes, SceneObject& object, int axis, float degrees) {
    auto it = std::find_if(writes.begin(), writes.end(), [&](const EulerWrite& w) { return w.Object == &object; });
    if (it == writes.end()) it = writes.insert(writes.end(), EulerWrite{&object, {}, {false, false, false}});
    float* angles[3] = {&it->Angles.X, &it->Angles.Y, &it->Angles.Z};
    *angles[axis] = degrees;
    it->Axes[axis] = true;
}

void AnimationClip::ApplyEulers(const std::vector<EulerWrite>& writes) {
    for (const EulerWrite& w : writes) {
        Transform& transform = w.Object->GetTransform();
        // Axes that no curve drives are filled from the current rotation, because the setter takes
        // all three at once.
        const Vector3 current = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles({w.Axes[0] ? w.Angles.X : current.X, w.Axes[1] ? w.Angles.Y : current.Y,
                                       w.Axes[2] ? w.Angles.Z : current.Z});
    }
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {
    assert(length >= 0.0f && "a clip's length cannot be negative");
    // Written as a negation so that NaN, which fails every comparison, also becomes 0 where assert
    // is compiled out.
    if (!(_length >= 0.0f)) _length = 0.0f;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    _curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // An event placed at 2.5 in a 2 second clip is moved to 2, so play can still reach it.
    event.Time = MathUtil::Clamp(event.Time, 0.0f, _length);
    _events.push_back(std::move(event));
    return *this;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    std::vector<EulerWrite>& eulers = _eulers;
    eulers.clear();
    for (const Binding& b : _curves) {
        SceneObject* target = root.Find(b.Path);
        // A missing target is skipped silently because this runs for every pose;
        // ReportMissingTargets does the logging.
        if (!target) continue;
        const float v = b.Curve.Evaluate(time);
        // Position and scale are written back whole; the fields no curve drives keep their value.
        Transform& t = target->GetTransform();
        // Read afresh for every curve, so a curve on Y sees what a curve on X just wrote: X to 10,
        // then Y to 5, ends at (10, 5).
        Vector2 position = t.AnchoredPosition();
        Vector3 scale = t.LocalScale();
        switch (b.Property) {
        case AnimatedProperty::AnchoredPositionX: position.X = v; break;
        case AnimatedProperty::AnchoredPositionY: position.Y = v; break;
        case AnimatedProperty::LocalScaleX: scale.X = v; break;
        case AnimatedProperty::LocalScaleY: scale.Y = v; break;
        case AnimatedProperty::LocalScaleZ: scale.Z = v; break;
        case AnimatedProperty::LocalScale: scale = {v, v, v}; break;
        case AnimatedProperty::LocalEulerAnglesX: WriteEuler(eulers, *target, 0, v); break;
        case AnimatedProperty::LocalEulerAnglesY: WriteEuler(eulers, *target, 1, v); break;
        case AnimatedProperty::LocalEulerAnglesZ: WriteEuler(eulers, *target, 2, v); break;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* group = target->GetComponent<CanvasGroup>()) group->SetAlpha(v);
            break;
        case AnimatedProperty::GraphicAlpha:
            if (auto* graphic = target->GetComponent<Graphic>()) graphic->SetColor(graphic->GetColor().WithAlpha(v));
            break;
        }
        t.SetAnchoredPosition(position);
        t.SetLocalScale(scale);
    }
    // Must follow the loop, when all the driven axes of each object are known.
    ApplyEulers(eulers);
}

void AnimationClip::ReportMissingTargets(const SceneObject& root) const {
    for (const Binding& b : _curves) {
        const SceneObject* target = root.Find(b.Path);
        // The object is tested first, since the component checks dereference it.
        const char* missing = !target                                                            ? "no object"
                              : NeedsCanvasGroup(b.Property) && !target->GetComponent<CanvasGroup>() ? "no canvas group"
                              : NeedsGraphic(b.Property) && !target->GetComponent<Graphic>()         ? "no graphic"
                                                                                                     : nullptr;
        if (missing)
            Log::Write("Animation clip '" + _name + "' on '" + root.Path() + "': " + missing + " at '" + b.Path + "'");
    }
}

std::vector<AnimationEvent> AnimationClip::EventsCrossed(double from, double to, bool looping, bool fromIncluded) const {
    // A looping clip of length 0 counts as played once, because the pass calculation divides by
    // the length.
    const bool repeats = looping && _length > 0.0f;
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    auto consider = [&](double at, const AnimationEvent& e) {
        // Leaving out the start lets adjoining ranges share a boundary: over (0, 1] and then (1,
        // 2], an event at 1 is reported once. An event at 0 needs fromIncluded on the first call.
        if ((at > from || (fromIncluded && at == from)) && at <= to) hits.emplace_back(at, &e);
    };
    for (const AnimationEvent& e : _events) {
        if (!repeats) {
            consider(e.Time, e);
            continue;
        }
        // From the pass that holds `from` until the event would lie beyond `to`.
        const double length = _length;
        // With length 2, an event at 0.5 and a range from 3 to 6.6, the first pass is 1. Its time
        // 2.5 is rejected by consider, then 4.5 and 6.5 are kept. The lower limit of 0 rules out
        // passes before play began.
        for (double pass = std::max(0.0, std::floor((from - e.Time) / length)); e.Time + pass * length <= to; pass += 1.0)
            consider(e.Time + pass * length, e);
    }
    // Hits were collected event by event, so passes of different events are out of order here. The
    // stable sort keeps simultaneous events in the order they were added.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AnimationEvent> crossed;
    crossed.reserve(hits.size());
    for (const auto& hit : hits) crossed.push_back(*hit.second);
    return crossed;
}

} // namespace engine
