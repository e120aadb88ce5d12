#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class LayoutElement;
class SceneObject;
class Transform;

// Places the active children of its object that do not ignore layout. Children are anchored at
// the group's top-left corner and keep their own pivots, so they can still turn and scale about
// them. Axis 0 is horizontal, 1 vertical; positions along an axis are measured from the group's
// left or top edge inwards.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { SetLayoutInput(_padding, padding); }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutInput(_childAlignment, alignment); }

    // Run by the layout pass, parents before children.
    virtual void ApplyLayout() = 0;
    // The size along an axis that holds every child with its padding and spacing, for a rect
    // that follows its content. Across a wrapping grid it depends on the rect's other side.
    virtual float PreferredSize(int axis) const = 0;

protected:
    // The children to place, gathered into a buffer the group keeps, so a pass allocates nothing.
    const std::vector<Transform*>& LayoutChildren() const;
    // The layout element of the child at that index of the last LayoutChildren, or null.
    const LayoutElement* LayoutElementAt(size_t index) const { return _layoutElements[index]; }
    float RectSize(int axis) const;
    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const;
    // Where content of the given size starts along an axis, honouring padding and alignment.
    float StartOffset(int axis, float contentSize) const;
    // Puts the child's edge at the position along the axis, with the given size or its current one.
    static void SetChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size = std::nullopt);

    static float OnAxis(Vector2 v, int axis) { return axis == 0 ? v.X : v.Y; }
    static Vector2 WithAxis(Vector2 v, int axis, float value);

private:
    // Every child with its layout element, looked up again only when the scene's tree changed.
    void RefreshChildElements() const;

    mutable std::vector<std::pair<SceneObject*, const LayoutElement*>> _childElements;
    mutable uint64_t _childElementsVersion = UINT64_MAX;
    mutable std::vector<Transform*> _layoutChildren;
    mutable std::vector<const LayoutElement*> _layoutElements;
    RectOffset _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

} // namespace engine
