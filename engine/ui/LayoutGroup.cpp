/*
 * Gathers the children a group places and turns offsets from the top-left edge into anchors, size
 * deltas and anchored positions. LayoutChildren must run before LayoutElementAt, since it refills
 * the two parallel buffers that share an index. StartOffset yields the kind of position that
 * SetChildAlongAxis expects.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutGroup::RefreshChildElements() const {
    const uint64_t version = GetSceneObject().GetScene().ComponentOrderVersion();
    if (_childElementsVersion == version) return;
    _childElementsVersion = version;
    _childElements.clear();
    for (SceneObject* child : GetSceneObject().Children()) _childElements.emplace_back(child, child->GetComponent<LayoutElement>());
}

const std::vector<Transform*>& LayoutGroup::LayoutChildren() const {
    RefreshChildElements();
    _layoutChildren.clear();
    _layoutElements.clear();
    for (const auto& [child, element] : _childElements) {
        // Tested on every call, outside the version check, so the cached pairs need not record
        // these flags.
        if (!child->ActiveSelf()) continue;
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        _layoutChildren.push_back(&child->GetTransform());
        _layoutElements.push_back(element);
    }
    return _layoutChildren;
}

float LayoutGroup::RectSize(int axis) const { return OnAxis(GetTransform().GetRect().Size(), axis); }

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(_childAlignment);
    // The enum runs row by row from the upper left.
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

float LayoutGroup::PaddingOnAxis(int axis) const { return axis == 0 ? _padding.Horizontal() : _padding.Vertical(); }

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    // Negative when the content is too big: content 120 in an unpadded 100, centred, starts at -10
    // and overflows both ends equally.
    const float surplus = RectSize(axis) - PaddingOnAxis(axis) - contentSize;
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size) {
    // Read before the anchors move, because a stretched child's size depends on them.
    const float length = size.value_or(OnAxis(child.GetRect().Size(), axis));
    const float corner = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(WithAxis(child.AnchorMin(), axis, corner), WithAxis(child.AnchorMax(), axis, corner));
    child.SetSizeDelta(WithAxis(child.SizeDelta(), axis, length));
    const float pivot = OnAxis(child.Pivot(), axis);
    // Y grows upwards while positions run down from the top, hence the sign: position 10, length
    // 40 and pivot 0.25 give -(10 + 30) = -40.
    const float anchored = axis == 0 ? position + pivot * length : -(position + (1.0f - pivot) * length);
    child.SetAnchoredPosition(WithAxis(child.AnchoredPosition(), axis, anchored));
}

Vector2 LayoutGroup::WithAxis(Vector2 v, int axis, float value) {
    if (axis == 0) {
        v.X = value;
    } else {
        v.Y = value;
    }
    return v;
}

} // namespace engine
