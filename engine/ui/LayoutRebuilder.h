#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class ContentSizeFitter;
class LayoutGroup;
class Scene;
class SceneObject;

// Runs the layout groups, parents before children, so that each group lays out children whose
// own rects are already final. A content size fitter on an object runs before its group.
class LayoutRebuilder {
public:
    // The object's subtree at once, for code that needs positions before the frame's layout pass.
    static void ForceRebuild(SceneObject& root);

    explicit LayoutRebuilder(Scene& scene) : _scene(scene) {}
    // The whole scene; the frame's layout pass. The groups are looked up again only when the
    // scene's tree has changed, and they run only when the tree or a layout input has changed
    // since the last pass began.
    void RebuildScene();

private:
    // One fitter or one group, found once per change of the scene's tree.
    struct Step {
        Component* Target;
        ContentSizeFitter* Fitter;
        LayoutGroup* Group;
    };
    void CollectSteps(const std::vector<Component*>& order);

    Scene& _scene;
    std::vector<Step> _steps;
    uint64_t _stepsVersion = UINT64_MAX;
    uint64_t _laidOutVersion = UINT64_MAX;
};

} // namespace engine
