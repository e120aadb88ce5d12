#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {
// Only ever counts up, so a stamp is never handed out twice; nothing to reset.
uint64_t NextMeshStamp() {
    static uint64_t last = 0;
    return ++last;
}
} // namespace

void Graphic::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    SetMeshDirty();
}

const Mesh& Graphic::CurrentMesh() const {
    const Rect rect = GetTransform().GetRect();
    if (_meshDirty || rect != _meshRect || _meshSprites != Sprites::Version() || _meshFonts != FontProvider::Generation() ||
        _meshCanvasScales != Canvas::ScaleChanges()) {
        _meshDirty = false;
        _meshRect = rect;
        _meshFonts = FontProvider::Generation();
        _meshCanvasScales = Canvas::ScaleChanges();
        _mesh.Clear();
        PopulateMesh(_mesh);
        // After: a size learnt while populating is one this mesh already has.
        _meshSprites = Sprites::Version();
        _meshStamp = NextMeshStamp();
    }
    return _mesh;
}

} // namespace engine
