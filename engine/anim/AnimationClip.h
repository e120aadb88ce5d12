#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

// What a curve drives on its target object.
enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScale, // all three axes with one value
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    CanvasGroupAlpha, // the target's canvas group; a target without one is left alone
    GraphicAlpha,     // the alpha of the target's graphic colour, the other channels kept
};

// A named, key-framed animation: curves on properties of an object and its descendants, and
// events on the timeline. Clips hold no per-object state, so one clip may play on many objects.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }

    // The path is "" for the animated object itself, else a descendant by names: "Content/Title".
    AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // The event's time is kept within the clip.
    AnimationClip& AddEvent(AnimationEvent event);

    // Writes every curve's value at `time` seconds into the clip to its target under root.
    void Sample(SceneObject& root, float time) const;
    // Logs one line for each curve that finds no target under root.
    void ReportMissingTargets(const SceneObject& root) const;

    // The events the play head passes going from `from` to `to` seconds of play (not wrapped):
    // those in (from, to], and one at `from` itself when fromIncluded. A looping clip meets its
    // events again on every pass. In timeline order.
    std::vector<AnimationEvent> EventsCrossed(double from, double to, bool looping, bool fromIncluded) const;

private:
    struct Binding {
        std::string Path;
        AnimatedProperty Property;
        AnimationCurve Curve;
    };

    std::string _name;
    float _length;
    bool _loop;
    // Euler axes are gathered per object and written once, so curves on two axes of one object
    // do not each read back the other's half-written rotation.
    struct EulerWrite {
        SceneObject* Object;
        Vector3 Angles;
        bool Axes[3];
    };
    static void WriteEuler(std::vector<EulerWrite>& writes, SceneObject& object, int axis, float degrees);
    static void ApplyEulers(const std::vector<EulerWrite>& writes);

    std::vector<Binding> _curves;
    std::vector<AnimationEvent> _events;
    // Kept between samples, so that a playing clip allocates nothing.
    mutable std::vector<EulerWrite> _eulers;
};

} // namespace engine
