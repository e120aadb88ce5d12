#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectOffset.h"

namespace engine {

struct Vertex;

// A sprite (or a plain white rectangle when the sprite name is empty) stretched over the rect,
// nine-sliced, or partly filled. UV (0, 0) is the sprite's bottom-left corner, (1, 1) its top-right.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: for radial fills the edge whose middle it starts from; horizontal
    // fills start at Right or else at the left, vertical fills at Top or else at the bottom.
    enum class FillOrigin { Top, Right, Bottom, Left };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name) { SetMeshInput(_sprite, std::move(name)); }
    Type GetType() const { return _type; }
    void SetType(Type type) { SetMeshInput(_type, type); }

    // Sliced: the border in pixels of the sprite, and how many sprite pixels make one canvas unit.
    const RectOffset& SliceBorder() const { return _sliceBorder; }
    void SetSliceBorder(RectOffset border) { SetMeshInput(_sliceBorder, border); }
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { SetMeshInput(_fillMethod, method); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetMeshInput(_fillAmount, MathUtil::Clamp01(amount)); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { SetMeshInput(_fillOrigin, origin); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { SetMeshInput(_fillClockwise, clockwise); }

    // Simple and filled images keep the sprite's aspect, centred in the rect, when its size is known.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { SetMeshInput(_preserveAspect, value); }

    void PopulateMesh(Mesh& mesh) const override;

private:
    Rect DrawRect() const;
    Vertex MakeVertex(Vector2 position, Vector2 uv) const;
    void AddRect(Mesh& mesh, Rect area, Rect uvs) const;
    void AddSliced(Mesh& mesh, Rect area, Vector2 spriteSize) const;
    void AddLinearFill(Mesh& mesh, Rect area) const;
    void AddRadialFill(Mesh& mesh, Rect area) const;

    std::string _sprite;
    Type _type = Type::Simple;
    RectOffset _sliceBorder;
    float _pixelsPerUnitMultiplier = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    FillOrigin _fillOrigin = FillOrigin::Top;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace engine
