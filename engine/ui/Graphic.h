#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace engine {

// Anything drawn on a canvas. It fills a mesh in the local space of its object's rectangle; the
// renderer applies the world transform and the canvas projection, and multiplies each vertex tint
// by the canvas-group alpha and the tint of a selectable that drives this graphic.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    // Whether pointer events stop here. A fully transparent graphic still blocks them.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Appends this graphic's triangles, vertices tinted with its colour.
    virtual void PopulateMesh(Mesh& mesh) const = 0;
    // The mesh kept from the last time it was populated, populated again first when what it is
    // made of has changed: the graphic's own settings, its rect, the sprite sizes, the fonts or
    // the canvas scale.
    const Mesh& CurrentMesh() const;
    // Differs for every mesh CurrentMesh has populated, in any graphic: an unchanged stamp on the
    // same graphic is an unchanged mesh.
    uint64_t MeshStamp() const { return _meshStamp; }

protected:
    // For every setter of something PopulateMesh reads.
    void SetMeshDirty() { _meshDirty = true; }
    // Sets what PopulateMesh reads, marking the mesh only when the value differs.
    template <class T, class U> void SetMeshInput(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        SetMeshDirty();
    }

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
    mutable Mesh _mesh;
    mutable bool _meshDirty = true;
    mutable Rect _meshRect;
    mutable uint64_t _meshSprites = 0;
    mutable uint64_t _meshFonts = 0;
    mutable uint64_t _meshCanvasScales = 0;
    mutable uint64_t _meshStamp = 0;
};

} // namespace engine
