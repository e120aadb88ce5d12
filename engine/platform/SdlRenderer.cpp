#include "engine/platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>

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

// The window pixel whose centre a rect's edge at this coordinate takes in, as triangles fill.
int PixelEdge(float coordinate) { return MathUtil::ClampToInt(std::ceil(coordinate - 0.5f)); }

// A glyph page's texture with its size; never taken as opaque.
TextureCache::SpriteTexture WithItsSize(SDL_Texture* texture) {
    TextureCache::SpriteTexture sized{texture};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &sized.Width, &sized.Height);
    return sized;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _copiesSampleNearest(IsSoftware(renderer)), _textures(renderer), _batch(renderer) {}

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
    _batch.Flush();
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
        for (const Submesh& part : _mesh.Parts) DrawPart(part);
    }
}

void SdlRenderer::DrawPart(const Submesh& part) {
    const auto& quads = _projector.UprightQuads(part);
    const bool copied = !quads.empty();
    // Sprites come rasterised for the size they are drawn at, so upright ones copy one to one.
    Vector2 drawn = _projector.TextureScreenSize(part);
    // Triangles sample the nearest texel; a small sprite gets finer texels for finer steps along
    // a turned edge.
    if (!copied && std::max(drawn.X, drawn.Y) <= SmallSpriteSide) drawn = drawn * GeometryDensity;
    // A copy's target rounds to whole pixels; triangles take in every pixel the texture touches.
    const auto whole = [copied](float side) { return MathUtil::ClampToInt(copied ? std::round(side) : std::ceil(side)); };
    const SDL_Point size{whole(drawn.X), whole(drawn.Y)};
    if (copied || !_batch.Holds(part.Texture, size)) _batch.Flush();
    const TextureCache::SpriteTexture texture = TextureCache::IsSprite(part.Texture)
                                                    ? _textures.FindSprite(part.Texture, size.x, size.y)
                                                    : WithItsSize(_textures.Find(part.Texture));
    if (copied) {
        DrawCopies(quads, texture);
        return;
    }
    _batch.Add(part.Texture, size, texture.Texture, _projector.Triangles(part, std::max(texture.Width, texture.Height)));
}

void SdlRenderer::DrawCopies(const std::vector<MeshProjector::UprightQuad>& quads,
                             const TextureCache::SpriteTexture& sprite) {
    SDL_Texture* texture = sprite.Texture;
    const int width = sprite.Width, height = sprite.Height;
    if (texture && _copiesSampleNearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    for (const MeshProjector::UprightQuad& quad : quads) {
        const SDL_Color tint = quad.Tint;
        if (tint.a == 0) continue;
        const int left = PixelEdge(quad.Screen.x), top = PixelEdge(quad.Screen.y);
        const SDL_Rect target{left, top, PixelEdge(quad.Screen.x + quad.Screen.w) - left,
                              PixelEdge(quad.Screen.y + quad.Screen.h) - top};
        if (target.w <= 0 || target.h <= 0) continue;
        const bool opaque = tint.a == 255 && (!texture || sprite.Opaque);
        const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (!texture) {
            SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
            SDL_SetRenderDrawBlendMode(_renderer, blend);
            SDL_RenderFillRect(_renderer, &target);
            continue;
        }
        // Every texel the quad shows, at least one across and down.
        const auto texel = [](float fraction, int side) {
            return std::clamp(MathUtil::ClampToInt(std::round(fraction * static_cast<float>(side))), 0, side);
        };
        const int sourceLeft = std::min(texel(quad.Texture.x, width), width - 1);
        const int sourceTop = std::min(texel(quad.Texture.y, height), height - 1);
        const SDL_Rect source{sourceLeft, sourceTop,
                              std::max(texel(quad.Texture.x + quad.Texture.w, width) - sourceLeft, 1),
                              std::max(texel(quad.Texture.y + quad.Texture.h, height) - sourceTop, 1)};
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopy(_renderer, texture, &source, &target);
    }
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
    _batch.Flush();
    _clip = clip;
    SDL_RenderSetClipRect(_renderer, clip ? &*clip : nullptr);
}

} // namespace engine::platform
