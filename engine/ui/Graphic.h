#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

struct Mesh;

// Anything drawn on a canvas. It fills a mesh in the local space of its object's rectangle; the
// renderer applies the world transform and the canvas projection, and multiplies each vertex tint
// by the canvas-group alpha and the tint of a selectable that drives this graphic.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether pointer events stop here. A fully transparent graphic still blocks them.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Appends this graphic's triangles, vertices tinted with its colour.
    virtual void PopulateMesh(Mesh& mesh) const = 0;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
};

} // namespace engine
