#pragma once

namespace engine {

class Scene;
class SceneObject;

// Runs the layout groups, parents before children, so that each group lays out children whose
// own rects are already final. A content size fitter on an object runs before its group.
class LayoutRebuilder {
public:
    // The object's subtree at once, for code that needs positions before the frame's layout pass.
    static void ForceRebuild(SceneObject& root);
    // The whole scene; the frame's layout pass.
    static void RebuildScene(Scene& scene);
};

} // namespace engine
