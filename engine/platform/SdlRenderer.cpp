#include "engine/platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/SoftwareRenderer.h"

namespace engine::platform {

namespace {
// The palette's background, seen wherever no graphic covers the screen.
constexpr SDL_Color Backdrop{0x1B, 0x1C, 0x4A, 0xFF};
constexpr float SmallSpriteSide = 512.0f;
constexpr float GeometryDensity = 2.0f;
// An unchanged frame is drawn this many times more before frames are skipped: a sprite held at
// one size settles on its exact raster within a few drawn frames.
constexpr int SettlingDraws = 6;
// Graphics the same for this many frames in a row are composed into the frame's layers: by then a
// sprite has its exact raster, and that raster its composition, so the layers hold the pixels the
// graphics would go on drawing.
constexpr int LayerSettlingDraws = 10;

// The window pixel whose centre a rect's edge at this coordinate takes in, as triangles fill.
int PixelEdge(float coordinate) { return MathUtil::ClampToInt(std::ceil(coordinate - 0.5f)); }

// A glyph page's texture with the page's size, which texture coordinates span; never taken as
// opaque. The texture itself holds only the page's top rows.
TextureCache::SpriteTexture AsGlyphPage(SDL_Texture* texture) {
    if (!texture) return {};
    return {texture, GlyphAtlas::PageSize, GlyphAtlas::PageSize};
}

// How many times the texture's rows fit in the height its coordinates span: a power of two for a
// glyph page, so the texel rows triangles sample stay exactly the page's.
float RowScale(const TextureCache::SpriteTexture& texture) {
    int rows = 0;
    if (!texture.Texture || SDL_QueryTexture(texture.Texture, nullptr, nullptr, nullptr, &rows) != 0 || rows <= 0)
        return 1.0f;
    return static_cast<float>(texture.Height) / static_cast<float>(rows);
}

// The texels of the sprite a quad shows, at least one across and down.
SDL_Rect SourceRect(const SDL_FRect& fraction, const TextureCache::SpriteTexture& sprite) {
    const auto texel = [](float part, int side) {
        return std::clamp(MathUtil::ClampToInt(std::round(part * static_cast<float>(side))), 0, side);
    };
    const int left = std::min(texel(fraction.x, sprite.Width), sprite.Width - 1);
    const int top = std::min(texel(fraction.y, sprite.Height), sprite.Height - 1);
    return {left, top, std::max(texel(fraction.x + fraction.w, sprite.Width) - left, 1),
            std::max(texel(fraction.y + fraction.h, sprite.Height) - top, 1)};
}

// What the named texture holds changes only for a glyph page, as glyphs are added to it.
uint64_t ContentVersion(const std::string& name) {
    const std::optional<int> page = TextureCache::GlyphPageIndex(name);
    return page ? GlyphAtlas::Instance().PageVersion(*page) : 0;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat)
    : _renderer(renderer), _copiesSampleNearest(IsSoftwareRenderer(renderer)), _textures(renderer, targetFormat),
      _batch(renderer), _composed(renderer), _composedTriangles(renderer), _layers(renderer, targetFormat) {}

bool SdlRenderer::Draw(const Scene& scene, Redraw redraw) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _order.Refresh(scene);
    _frame.clear();
    _clip.reset();
    const auto& nodes = _order.Nodes();
    for (uint32_t i = 0; i < nodes.size();) i = CollectNode(i, Projection{});
    size_t same = 0;
    if (width == _drawnSize.x && height == _drawnSize.y) {
        const size_t shorter = std::min(_frame.size(), _drawn.size());
        while (same < shorter && _frame[same] == _drawn[same]) ++same;
    }
    const bool unchanged = same == _frame.size() && same == _drawn.size() && width == _drawnSize.x && height == _drawnSize.y;
    // A frame with a stand-in texture is followed by the exact one: drawn, and not composed.
    const bool standIns = _textures.ServedStandIns();
    if (redraw == Redraw::IfChanged && unchanged && _unchangedDraws >= SettlingDraws && !standIns) return false;
    _unchangedDraws = unchanged ? _unchangedDraws + 1 : 0;
    _sameAsBefore = same;
    _settled = CountSettled(same);
    if (standIns) _settled = std::min(_settled, _layers.Count());
    _drawn.swap(_frame);
    _drawnSize = {width, height};
    _textures.ServeScreen(width, height);
    Issue(static_cast<float>(height));
    return true;
}

size_t SdlRenderer::CountSettled(size_t sameAsLast) {
    // The counts stay in their buffer between frames; it grows only with the longest list.
    _sameFor.resize(_frame.size());
    size_t settled = 0;
    for (size_t i = 0; i < _sameFor.size(); ++i) {
        _sameFor[i] = i < sameAsLast ? _sameFor[i] + 1 : 0;
        if (settled == i && _sameFor[i] >= LayerSettlingDraws) ++settled;
    }
    return settled;
}

uint32_t SdlRenderer::CollectNode(uint32_t index, const Projection& inherited) {
    const DrawOrder::Node& node = _order.Nodes()[index];
    if (!node.Object->ActiveSelf()) return node.SubtreeEnd;
    // The nearest canvas up the tree, as the hit tests find it.
    const Projection projection = node.OwnCanvas ? node.OwnCanvas->GetProjection() : inherited;
    const size_t groupsBelow = _groupStack.size(), selectablesBelow = _selectableStack.size();
    const auto& groups = _order.Groups();
    const auto& selectables = _order.Selectables();
    _groupStack.insert(_groupStack.end(), groups.begin() + node.FirstGroup, groups.begin() + node.GroupEnd);
    _selectableStack.insert(_selectableStack.end(), selectables.begin() + node.FirstSelectable,
                            selectables.begin() + node.SelectableEnd);
    CollectGraphics(node, projection);
    const auto collectChildren = [&] {
        for (uint32_t child = index + 1; child < node.SubtreeEnd;) child = CollectNode(child, projection);
    };
    if (!node.Mask || !node.Mask->IsActiveAndEnabled()) {
        collectChildren();
    } else {
        const std::optional<SDL_Rect> outer = _clip;
        const SDL_Rect inner = MaskClip(*node.Object);
        // A mask with nothing left to show hides its subtree.
        if (inner.w > 0 && inner.h > 0) {
            _clip = inner;
            collectChildren();
            _clip = outer;
        }
    }
    _groupStack.resize(groupsBelow);
    _selectableStack.resize(selectablesBelow);
    return node.SubtreeEnd;
}

void SdlRenderer::CollectGraphics(const DrawOrder::Node& node, const Projection& projection) {
    if (node.FirstGraphic == node.GraphicEnd) return;
    const SceneObject& object = *node.Object;
    if (_clip) {
        // Rows scrolled out of a list cost nothing to draw.
        const auto bounds = EventSystem::ScreenRect(object);
        if (bounds && (bounds->XMax() <= _clip->x || bounds->X >= _clip->x + _clip->w ||
                       bounds->YMax() <= _clip->y || bounds->Y >= _clip->y + _clip->h))
            return;
    }
    // From the object upwards, each object's groups in their order.
    float alpha = 1.0f;
    for (auto group = _groupStack.rbegin(); group != _groupStack.rend(); ++group) {
        if ((*group)->Enabled()) alpha *= (*group)->Alpha();
    }
    const Matrix4x4 toWorld = object.GetTransform().LocalToWorld();
    const auto& graphics = _order.Graphics();
    for (uint32_t i = node.FirstGraphic; i < node.GraphicEnd; ++i) {
        const Graphic* graphic = graphics[i];
        if (!graphic->IsActiveAndEnabled()) continue;
        const Color tint = Selectable::TintFor(*graphic, _selectableStack) * Color{1.0f, 1.0f, 1.0f, alpha};
        if (tint.A <= 0.0f) continue;
        const Mesh& mesh = graphic->CurrentMesh();
        _frame.push_back({graphic, &mesh, graphic->MeshStamp(), toWorld, tint, projection, _clip});
    }
}

void SdlRenderer::Issue(float targetHeight) {
    _textures.NextFrame();
    _composed.NextFrame();
    _composedTriangles.NextFrame();
    _blitModes.NextFrame();
    if (_textures.TakeNewSprites()) DrawSpritesAhead(targetHeight);
    _layers.NextFrame();
    if (_layers.Count() > _sameAsBefore || !_layers.Fits(_drawnSize)) ForgetLayers();
    AskForLayerSprites();
    IssueList(targetHeight);
    if (!_cover.Held()) {
        // What the frame before hid is not hidden now: drawn again, all of it.
        _cover.Forget();
        IssueList(targetHeight);
    }
    _cover.EndFrame();
}

void SdlRenderer::IssueList(float targetHeight) {
    const size_t first = _layers.Count();
    // The settled bottom of the frame is taken into the composed layers once it reaches past them.
    const bool composes = _settled > first;
    _spritesNoted = _layerSpriteCount;
    _cover.BeginFrame();
    SetClip(std::nullopt);
    // The composed layers stand first in the frame's order, for the cover guess as for the eye.
    if (first > 0 && !_cover.NextIsHidden()) {
        Copy(_layers.Texture(), nullptr, {0, 0, _drawnSize.x, _drawnSize.y}, {255, 255, 255, 255}, true);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
        SDL_RenderClear(_renderer);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (size_t i = first; i < _drawn.size(); ++i) {
        if (composes && i == _settled) ComposeLayers();
        _notingSprites = composes && i < _settled;
        if (_cover.NextIsHidden()) continue;
        const DrawnGraphic& drawn = _drawn[i];
        if (!SameClip(drawn.Clip, _clip)) SetClip(drawn.Clip);
        _projector.SetView(drawn.View, targetHeight);
        _projector.SetMesh(*drawn.Geometry, drawn.ToWorld, drawn.Tint);
        for (const Submesh& part : drawn.Geometry->Parts) DrawPart(part);
    }
    _notingSprites = false;
    _batch.Flush();
    if (composes && _settled == _drawn.size()) ComposeLayers();
}

void SdlRenderer::ComposeLayers() {
    // The target shows the settled graphics, unless what the cover guess left out has not yet
    // been found hidden indeed.
    if (!_cover.Held()) return;
    _batch.Flush();
    _layers.Capture(_drawnSize, _settled);
    if (_layers.Count() == 0) return;
    _layerSpriteCount = _spritesNoted;
    _composed.HoldDrawn();
}

void SdlRenderer::ForgetLayers() {
    _layers.Forget();
    _composed.ReleaseHeld();
    _layerSpriteCount = 0;
}

void SdlRenderer::NoteLayerSprite(const std::string& name, SDL_Point size) {
    if (_spritesNoted == _layerSprites.size()) _layerSprites.emplace_back();
    SpriteUse& use = _layerSprites[_spritesNoted++];
    use.Name.assign(name);
    use.Size = size;
}

void SdlRenderer::AskForLayerSprites() {
    for (size_t i = 0; i < _layerSpriteCount; ++i) _textures.FindSprite(_layerSprites[i].Name, _layerSprites[i].Size.x, _layerSprites[i].Size.y);
}

void SdlRenderer::DrawSpritesAhead(float targetHeight) {
    _spriteRequests.clear();
    for (const DrawnGraphic& drawn : _drawn) {
        _projector.SetView(drawn.View, targetHeight);
        _projector.SetMesh(*drawn.Geometry, drawn.ToWorld, drawn.Tint);
        for (const Submesh& part : drawn.Geometry->Parts) {
            if (!TextureCache::IsSprite(part.Texture)) continue;
            const SDL_Point size = TextureSize(part, !_projector.UprightQuads(part).empty());
            _spriteRequests.push_back({part.Texture, size.x, size.y});
        }
    }
    _textures.DrawAhead(_spriteRequests);
}

bool SdlRenderer::SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

bool SdlRenderer::DrawnGraphic::operator==(const DrawnGraphic& other) const {
    return Source == other.Source && MeshStamp == other.MeshStamp && ToWorld == other.ToWorld && Tint == other.Tint &&
           View == other.View && SameClip(Clip, other.Clip);
}

void SdlRenderer::DrawPart(const Submesh& part) {
    const auto& quads = _projector.UprightQuads(part);
    const bool copied = !quads.empty();
    const SDL_Point size = TextureSize(part, copied);
    if (copied || !_batch.Holds(part.Texture, size)) _batch.Flush();
    if (_notingSprites && TextureCache::IsSprite(part.Texture)) NoteLayerSprite(part.Texture, size);
    const TextureCache::SpriteTexture texture = TextureCache::IsSprite(part.Texture)
                                                    ? _textures.FindSprite(part.Texture, size.x, size.y)
                                                    : AsGlyphPage(_textures.Find(part.Texture));
    if (copied) {
        DrawCopies(part.Texture, quads, texture);
        return;
    }
    const auto& triangles = _projector.Triangles(part, std::max(texture.Width, texture.Height), RowScale(texture));
    if (TextureCache::IsSprite(part.Texture) && CopyComposedTriangles(part.Texture, texture, triangles)) return;
    _batch.Add(part.Texture, size, texture.Texture, triangles);
}

bool SdlRenderer::CopyComposedTriangles(const std::string& name, const TextureCache::SpriteTexture& sprite,
                                        const std::vector<SDL_Vertex>& triangles) {
    if (!sprite.Texture || triangles.empty()) return false;
    float left = triangles.front().position.x, right = left, top = triangles.front().position.y, bottom = top;
    for (const SDL_Vertex& vertex : triangles) {
        left = std::min(left, vertex.position.x), right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y), bottom = std::max(bottom, vertex.position.y);
    }
    // Whole pixels around every pixel the triangles can take in.
    const int x = MathUtil::ClampToInt(std::floor(left)), y = MathUtil::ClampToInt(std::floor(top));
    const SDL_Rect bounds{x, y, MathUtil::ClampToInt(std::ceil(right)) - x + 1, MathUtil::ClampToInt(std::ceil(bottom)) - y + 1};
    SDL_Texture* composed = _composedTriangles.Find(name, sprite.Texture, {sprite.Width, sprite.Height}, bounds, triangles);
    if (!composed) return false;
    _batch.Flush();
    Copy(composed, nullptr, bounds, {255, 255, 255, 255}, false);
    return true;
}

SDL_Point SdlRenderer::TextureSize(const Submesh& part, bool copied) const {
    // Sprites come rasterised for the size they are drawn at, so upright ones copy one to one.
    Vector2 drawn = _projector.TextureScreenSize(part);
    // Triangles sample the nearest texel; a small sprite gets finer texels for finer steps along
    // a turned edge.
    if (!copied && std::max(drawn.X, drawn.Y) <= SmallSpriteSide) drawn = drawn * GeometryDensity;
    // A copy's target rounds to whole pixels; triangles take in every pixel the texture touches.
    const auto whole = [copied](float side) { return MathUtil::ClampToInt(copied ? std::round(side) : std::ceil(side)); };
    return {whole(drawn.X), whole(drawn.Y)};
}

void SdlRenderer::DrawCopies(const std::string& name, const std::vector<MeshProjector::UprightQuad>& quads,
                             const TextureCache::SpriteTexture& sprite) {
    SDL_Texture* texture = sprite.Texture;
    _pieces.clear();
    _pieceTints.clear();
    for (const MeshProjector::UprightQuad& quad : quads) {
        const int left = PixelEdge(quad.Screen.x), top = PixelEdge(quad.Screen.y);
        const SDL_Rect target{left, top, PixelEdge(quad.Screen.x + quad.Screen.w) - left,
                              PixelEdge(quad.Screen.y + quad.Screen.h) - top};
        if (target.w <= 0 || target.h <= 0 || quad.Tint.a == 0) continue;
        if (!texture) {
            const SDL_Color tint = quad.Tint;
            SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
            SDL_SetRenderDrawBlendMode(_renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderFillRect(_renderer, &target);
            if (tint.a == 255) NoteCover(target);
            continue;
        }
        _pieces.push_back({SourceRect(quad.Texture, sprite), target});
        _pieceTints.push_back(quad.Tint);
    }
    if (_pieces.empty()) return;
    if (_copiesSampleNearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_Rect bounds = _pieces.front().Target;
    for (const ComposedSpriteCache::Piece& piece : _pieces) SDL_UnionRect(&bounds, &piece.Target, &bounds);
    if (const ComposedSpriteCache::Composition composed = Composed(name, sprite, bounds); composed.Texture) {
        SDL_Color tint = _pieceTints.front();
        if (composed.ColourBaked) tint.r = tint.g = tint.b = 255;
        Copy(composed.Texture, nullptr, bounds, tint, sprite.Opaque);
        return;
    }
    for (size_t i = 0; i < _pieces.size(); ++i) {
        _blitModes.Note(texture, PieceMode(i, sprite));
        Copy(texture, &_pieces[i].Source, _pieces[i].Target, _pieceTints[i], sprite.Opaque);
    }
}

ComposedSpriteCache::Composition SdlRenderer::Composed(const std::string& name, const TextureCache::SpriteTexture& sprite,
                                                      const SDL_Rect& bounds) {
    const SDL_Color first = _pieceTints.front();
    const auto sameTint = [first](SDL_Color c) { return c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a; };
    if (!std::all_of(_pieceTints.begin(), _pieceTints.end(), sameTint)) return {};
    // Worth it for sprite pieces that would otherwise be scaled, and for any pieces whose copies
    // would switch the way their texture was copied before in the frame (a faded label beside a
    // bright one of the same glyph page).
    const auto stretched = [](const ComposedSpriteCache::Piece& p) { return p.Source.w != p.Target.w || p.Source.h != p.Target.h; };
    const bool scaledSprite = TextureCache::IsSprite(name) && std::any_of(_pieces.begin(), _pieces.end(), stretched);
    if (!scaledSprite && KeepsBlitMode(sprite)) return {};
    return _composed.Find(name, sprite.Texture, {sprite.Width, sprite.Height}, bounds, _pieces, first, ContentVersion(name));
}

BlitModes::Mode SdlRenderer::PieceMode(size_t piece, const TextureCache::SpriteTexture& sprite) const {
    const SDL_Color tint = _pieceTints[piece];
    return BlitModes::OfCopy(tint, tint.a != 255 || !sprite.Opaque, _pieces[piece].Source, _pieces[piece].Target);
}

bool SdlRenderer::KeepsBlitMode(const TextureCache::SpriteTexture& sprite) const {
    const BlitModes::Mode kept = _blitModes.First(sprite.Texture).value_or(PieceMode(0, sprite));
    for (size_t i = 0; i < _pieces.size(); ++i)
        if (!(PieceMode(i, sprite) == kept)) return false;
    return true;
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target, SDL_Color tint, bool opaque) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, tint.a == 255 && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(_renderer, texture, source, &target);
    if (tint.a == 255 && opaque) NoteCover(target);
}

void SdlRenderer::NoteCover(const SDL_Rect& target) {
    if (!_clip && target.x <= 0 && target.y <= 0 && target.x + target.w >= _drawnSize.x && target.y + target.h >= _drawnSize.y)
        _cover.CurrentCovers();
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
