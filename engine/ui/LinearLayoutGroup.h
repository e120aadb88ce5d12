#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class Transform;

// Lays the children out one after another along one axis (the horizontal and vertical groups).
// Along that axis children get their preferred sizes, shrunk towards their minimum sizes when
// space is short, and share what is left by their flexible sizes; across it each fills the rect
// within its min and preferred (or the whole rect when flexible). Sizes come from a child's
// LayoutElement when the group controls that axis; otherwise, or without a LayoutElement, the
// child's current size is used.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutInput(_spacing, spacing); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetLayoutInput(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetLayoutInput(_childControlHeight, value); }
    // Children count as at least 1 flexible along the axis.
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetLayoutInput(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetLayoutInput(_childForceExpandHeight, value); }

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct ChildSizes {
        float Min;
        float Preferred;
        float Flexible;
    };

    ChildSizes SizesOf(const Transform& child, const LayoutElement* element, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    void LayOutAlong(const std::vector<Transform*>& children) const;
    void LayOutAcross(const std::vector<Transform*>& children) const;

    int _mainAxis;
    float _spacing = 0.0f;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    // The sizes along the axis in a pass, kept so that a pass allocates nothing.
    mutable std::vector<ChildSizes> _sizes;
};

} // namespace engine
