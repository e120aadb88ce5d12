/*
 * Flattens the object tree into one array of nodes, parents before children, with each object's
 * graphics, groups and selectables stored as index ranges into shared arrays. Refresh rebuilds all
 * of it when the scene's version number differs from the one last seen, and Collect recurses from
 * each root.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
uint32_t Index(size_t size) { return static_cast<uint32_t>(size); }
} // namespace

void DrawOrder::Refresh(const Scene& scene) {
    if (_version == scene.ComponentOrderVersion()) return;
    _version = scene.ComponentOrderVersion();
    _nodes.clear();
    _graphics.clear();
    _groups.clear();
    _selectables.clear();
    for (const SceneObject* root : scene.Roots()) Collect(*root);
}

void DrawOrder::Collect(const SceneObject& object) {
    const size_t at = _nodes.size();
    Node node{&object, object.GetComponent<Canvas>(), object.GetComponent<RectMask2D>(), 0, 0, 0, 0, 0, 0, 0};
    node.FirstGraphic = Index(_graphics.size());
    node.FirstGroup = Index(_groups.size());
    node.FirstSelectable = Index(_selectables.size());
    const auto& components = object.Components();
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) _graphics.push_back(graphic);
    }
    // A second, backward pass, since graphics keep component order while groups and selectables
    // need the reverse.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if ((*it)->IsDestroyed()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(it->get())) _groups.push_back(group);
        if (const auto* selectable = dynamic_cast<const Selectable*>(it->get())) _selectables.push_back(selectable);
    }
    node.GraphicEnd = Index(_graphics.size());
    node.GroupEnd = Index(_groups.size());
    node.SelectableEnd = Index(_selectables.size());
    _nodes.push_back(node);
    for (const SceneObject* child : object.Children()) Collect(*child);
    // Known once the children are in. Set by index because their push_back calls may have moved
    // the array; a root at 0 with two leaf children gets 3.
    _nodes[at].SubtreeEnd = Index(_nodes.size());
}

} // namespace engine
