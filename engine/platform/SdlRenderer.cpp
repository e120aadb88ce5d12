#include "engine/platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace engine::platform {

namespace {
// The palette's background, seen wherever no graphic covers the screen.
constexpr SDL_Color Backdrop{0x1B, 0x1C, 0x4A, 0xFF};
constexpr float SmallSpriteSide = 512.0f;
constexpr float GeometryDensity = 2.0f;
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

void SdlRenderer::Draw(const Scene& scene) {
    _textures.NextFrame();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SetClip(std::nullopt);
    for (const SceneObject* root : scene.Roots()) DrawObject(*root, Projection{}, static_cast<float>(height));
}

void SdlRenderer::DrawObject(const SceneObject& object, const Projection& inherited, float targetHeight) {
    if (!object.ActiveSelf()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    // The nearest canvas up the tree, as the hit tests find it.
    const Projection projection = canvas ? canvas->GetProjection() : inherited;
    DrawGraphics(object, projection, targetHeight);
    const auto* mask = object.GetComponent<RectMask2D>();
    if (!mask || !mask->IsActiveAndEnabled()) {
        for (const SceneObject* child : object.Children()) DrawObject(*child, projection, targetHeight);
        return;
    }
    const std::optional<SDL_Rect> outer = _clip;
    const SDL_Rect inner = MaskClip(object);
    // A mask with nothing left to show hides its subtree.
    if (inner.w > 0 && inner.h > 0) {
        SetClip(inner);
        for (const SceneObject* child : object.Children()) DrawObject(*child, projection, targetHeight);
        SetClip(outer);
    }
}

void SdlRenderer::DrawGraphics(const SceneObject& object, const Projection& projection, float targetHeight) {
    const auto graphics = object.GetComponents<Graphic>();
    if (graphics.empty()) return;
    if (_clip) {
        // Rows scrolled out of a list cost nothing to draw.
        const auto bounds = EventSystem::ScreenRect(object);
        if (bounds && (bounds->XMax() <= _clip->x || bounds->X >= _clip->x + _clip->w ||
                       bounds->YMax() <= _clip->y || bounds->Y >= _clip->y + _clip->h))
            return;
    }
    const float alpha = CanvasGroup::EffectiveAlpha(object);
    const Matrix4x4 toWorld = object.GetTransform().LocalToWorld();
    _projector.SetView(projection, targetHeight);
    for (const Graphic* graphic : graphics) {
        if (!graphic->IsActiveAndEnabled()) continue;
        const Color tint = Selectable::TintFor(*graphic) * Color{1.0f, 1.0f, 1.0f, alpha};
        if (tint.A <= 0.0f) continue;
        _mesh.Clear();
        graphic->PopulateMesh(_mesh);
        _projector.SetMesh(_mesh, toWorld, tint);
        for (const Submesh& part : _mesh.Parts) {
            SDL_Texture* texture = nullptr;
            int width = 0, height = 0;
            if (TextureCache::IsSprite(part.Texture)) {
                const TextureCache::SpriteTexture sprite = SpriteForGeometry(part);
                texture = sprite.Texture, width = sprite.Width, height = sprite.Height;
            } else if ((texture = _textures.Find(part.Texture))) {
                SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            }
            const auto& triangles = _projector.Triangles(part, std::max(width, height));
            if (triangles.empty()) continue;
            const int count = static_cast<int>(triangles.size());
            SDL_RenderGeometry(_renderer, texture, triangles.data(), count, VertexOrder(triangles.size()), count);
        }
    }
}

TextureCache::SpriteTexture SdlRenderer::SpriteForGeometry(const Submesh& part) {
    Vector2 drawn = _projector.TextureScreenSize(part);
    // Triangles sample the nearest texel; a small sprite gets finer texels for finer steps along
    // a turned edge.
    if (std::max(drawn.X, drawn.Y) <= SmallSpriteSide) drawn = drawn * GeometryDensity;
    return _textures.FindSprite(part.Texture, MathUtil::ClampToInt(std::ceil(drawn.X)),
                                MathUtil::ClampToInt(std::ceil(drawn.Y)));
}

SDL_Rect SdlRenderer::MaskClip(const SceneObject& maskObject) const {
    // The mask's screen rect is top-left based, as the target's pixels are.
    const auto bounds = EventSystem::ScreenRect(maskObject);
    if (!bounds) return {0, 0, 0, 0};
    const auto whole = [](float value) { return MathUtil::ClampToInt(std::round(value)); };
    const int left = whole(bounds->X), top = whole(bounds->Y);
    SDL_Rect clip{left, top, whole(bounds->XMax()) - left, whole(bounds->YMax()) - top};
    if (!_clip) return clip;
    SDL_Rect both{0, 0, 0, 0};
    return SDL_IntersectRect(&clip, &*_clip, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

void SdlRenderer::SetClip(const std::optional<SDL_Rect>& clip) {
    _clip = clip;
    SDL_RenderSetClipRect(_renderer, clip ? &*clip : nullptr);
}

const int* SdlRenderer::VertexOrder(size_t count) {
    if (_vertexOrder.size() < count) {
        _vertexOrder.resize(count);
        std::iota(_vertexOrder.begin(), _vertexOrder.end(), 0);
    }
    return _vertexOrder.data();
}

} // namespace engine::platform
