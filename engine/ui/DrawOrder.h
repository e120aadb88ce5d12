#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class Scene;
class SceneObject;
class Selectable;

// The scene's objects depth first, each with the components drawing looks at, kept until the
// tree or a component list changes, so that drawing a frame looks nothing up by type.
class DrawOrder {
public:
    struct Node {
        const SceneObject* Object;
        const Canvas* OwnCanvas;
        const RectMask2D* Mask;
        // Past the last node of this object's subtree.
        uint32_t SubtreeEnd;
        // Ranges of Graphics(), Groups() and Selectables().
        uint32_t FirstGraphic, GraphicEnd;
        uint32_t FirstGroup, GroupEnd;
        uint32_t FirstSelectable, SelectableEnd;
    };

    // Collects the nodes again when the scene's tree has changed since the last call.
    void Refresh(const Scene& scene);

    const std::vector<Node>& Nodes() const { return _nodes; }
    const std::vector<const Graphic*>& Graphics() const { return _graphics; }
    // An object's canvas groups and selectables are kept last component first, so that a walk
    // from the top of a stack of them meets them in the order a walk up from an object would.
    const std::vector<const CanvasGroup*>& Groups() const { return _groups; }
    const std::vector<const Selectable*>& Selectables() const { return _selectables; }

private:
    void Collect(const SceneObject& object);

    std::vector<Node> _nodes;
    std::vector<const Graphic*> _graphics;
    std::vector<const CanvasGroup*> _groups;
    std::vector<const Selectable*> _selectables;
    uint64_t _version = UINT64_MAX;
};

} // namespace engine
