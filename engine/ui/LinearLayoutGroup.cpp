/*
 * Measures each child as a min, preferred and flexible size, then places the children in sequence
 * along the main axis and each one independently across it. ApplyLayout gathers the list once and
 * both passes look up layout elements by its indices. PreferredSize adds up the same measurements,
 * so at the size it reports LayOutAlong finds neither surplus nor shortage.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const Transform& child, const LayoutElement* element,
                                                         int axis) const {
    const float current = OnAxis(child.GetRect().Size(), axis);
    // With Min equal to Preferred, a child that keeps this default is not shrunk when space is
    // short.
    ChildSizes sizes{current, current, 0.0f};
    if (Controls(axis) && element && element->Enabled()) {
        const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
        const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        sizes.Min = std::max(min, 0.0f);
        // Keeps Preferred from falling below Min, which the interpolation and the clamp in the two
        // passes rely on: min 50 with preferred 30 gives 50.
        sizes.Preferred = std::max(preferred, sizes.Min);
        sizes.Flexible = std::max(flexible, 0.0f);
    }
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (forceExpand) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::ApplyLayout() {
    const std::vector<Transform*>& children = LayoutChildren();
    // LayOutAlong subtracts one from the unsigned count, which would wrap to a huge number for an
    // empty list.
    if (children.empty()) return;
    LayOutAlong(children);
    LayOutAcross(children);
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    const std::vector<Transform*>& children = LayoutChildren();
    float content = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        const float preferred = SizesOf(*children[i], LayoutElementAt(i), axis).Preferred;
        content = axis == _mainAxis ? content + preferred : std::max(content, preferred);
    }
    if (axis == _mainAxis && !children.empty()) content += _spacing * static_cast<float>(children.size() - 1);
    return PaddingOnAxis(axis) + content;
}

void LinearLayoutGroup::LayOutAlong(const std::vector<Transform*>& children) const {
    const int axis = _mainAxis;
    const float size = RectSize(axis);
    const float gaps = _spacing * static_cast<float>(children.size() - 1);
    // Padding and gaps start off both totals, so the difference between them is only what the
    // children can give up.
    float totalMin = PaddingOnAxis(axis) + gaps, totalPreferred = totalMin, totalFlexible = 0.0f;
    std::vector<ChildSizes>& sizes = _sizes;
    sizes.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        sizes.push_back(SizesOf(*children[i], LayoutElementAt(i), axis));
        totalMin += sizes.back().Min;
        totalPreferred += sizes.back().Preferred;
        totalFlexible += sizes.back().Flexible;
    }

    float position = axis == 0 ? Padding().Left : Padding().Top;
    float perFlexible = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // Space to spare goes to the flexible children, or else the row as a whole is aligned.
        if (totalFlexible > 0.0f) {
            // With 300 of room, preferred sizes 50 and 100 and flexible sizes 1 and 2, the surplus
            // of 150 gives 50 per unit, so the slots become 100 and 200.
            perFlexible = surplus / totalFlexible;
        } else {
            // StartOffset accounts for the padding itself, so it is taken out here, while the gaps
            // stay in as part of the content.
            position = StartOffset(axis, totalPreferred - PaddingOnAxis(axis));
        }
    }
    // Short of space, every child gives up the same share of what lies between min and preferred.
    const float towardsPreferred =
        totalPreferred > totalMin ? MathUtil::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 1.0f;

    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        // Mins 20 and 40 with preferred 60 and 120 in a size of 120 give a factor of 0.5, so slots
        // of 40 and 80. Below the total of the mins the factor stays 0 and the row runs past the
        // end.
        const float slot = MathUtil::LerpUnclamped(s.Min, s.Preferred, towardsPreferred) + s.Flexible * perFlexible;
        if (Controls(axis)) {
            SetChildAlongAxis(*children[i], axis, position, slot);
        } else {
            const float current = OnAxis(children[i]->GetRect().Size(), axis);
            // The child keeps its size and is aligned inside its slot: 60 in a slot of 100,
            // centred, moves in by 20. The next child still starts after the whole slot.
            SetChildAlongAxis(*children[i], axis, position + (slot - current) * AlignmentOnAxis(axis));
        }
        position += slot + _spacing;
    }
}

void LinearLayoutGroup::LayOutAcross(const std::vector<Transform*>& children) const {
    const int axis = 1 - _mainAxis;
    const float size = RectSize(axis);
    const float inner = size - PaddingOnAxis(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        Transform* child = children[i];
        const ChildSizes s = SizesOf(*child, LayoutElementAt(i), axis);
        // In a height of 100 with 10 of padding on both sides, inner is 80: a preferred 50 stays
        // 50, and a flexible child gets 80. A child that is not flexible and whose Min exceeds
        // inner gets Min and overflows.
        const float extent = MathUtil::Clamp(inner, s.Min, s.Flexible > 0.0f ? size : s.Preferred);
        const float start = StartOffset(axis, extent);
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, start, extent);
        } else {
            const float current = OnAxis(child->GetRect().Size(), axis);
            SetChildAlongAxis(*child, axis, start + (extent - current) * AlignmentOnAxis(axis));
        }
    }
}

} // namespace engine
