#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/BlitModes.h"
#include "engine/platform/ComposedLayers.h"
#include "engine/platform/ComposedSpriteCache.h"
#include "engine/platform/ComposedTriangleCache.h"
#include "engine/platform/CoverGuess.h"
#include "engine/platform/GeometryBatch.h"
#include "engine/platform/MeshProjector.h"
#include "engine/platform/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Projection.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Scene;
class SceneObject;
class Selectable;
} // namespace engine

namespace engine::platform {

// Draws a scene into an SDL renderer's target: the backdrop colour, then every active graphic,
// parents before children and siblings in order, each through its canvas's projection. Nothing
// is culled by facing, since the grid turns its back to the eye as it tumbles. What stands
// upright on the screen (nearly everything) is copied, unblended where it is opaque; only turned
// and foreshortened parts are rasterised as triangles.
class SdlRenderer {
public:
    // Whether a frame the same as the one drawn last is drawn again.
    enum class Redraw { IfChanged, Always };

    // targetFormat: the layout the renderer draws into, which textures copy fastest from; unknown
    // to let SDL choose the textures' layout.
    SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat);

    // True when the target was drawn; with IfChanged, false when the frame would be exactly the
    // one drawn last (already drawn a few times over), and the target was left alone.
    bool Draw(const Scene& scene, Redraw redraw = Redraw::Always);
    // The target no longer shows the last frame (the window was exposed, the device reset).
    void Invalidate() {
        _unchangedDraws = 0;
        _drawnSize = {-1, -1};
        ForgetLayers();
    }

    SDL_Renderer* Handle() const { return _renderer; }
    TextureCache& Textures() { return _textures; }

private:
    // What one graphic puts into a frame. Frames with equal lists draw the same pixels: the mesh
    // stamp stands for the mesh, and the rest is everything the drawing multiplies it by.
    struct DrawnGraphic {
        const Graphic* Source;
        const Mesh* Geometry;
        uint64_t MeshStamp;
        Matrix4x4 ToWorld;
        Color Tint;
        Projection View;
        std::optional<SDL_Rect> Clip;

        bool operator==(const DrawnGraphic& other) const;
    };

    // The frame's list, from a node and its subtree; the index past the subtree.
    uint32_t CollectNode(uint32_t index, const Projection& inherited);
    void CollectGraphics(const DrawOrder::Node& node, const Projection& projection);
    // Counts, for each graphic of the new frame, the frames in a row it and all before it have
    // been drawn the same; the number that have been for long enough to be composed.
    size_t CountSettled(size_t sameAsLast);
    // Draws the list kept as the last frame, leaving out what the cover guess hides.
    void Issue(float targetHeight);
    // The graphics above the composed layers, over the backdrop when there are none; the settled
    // ones composed on the way when they reach past the layers.
    void IssueList(float targetHeight);
    // Takes what the target shows, the settled graphics drawn, as the composed layers.
    void ComposeLayers();
    void ForgetLayers();
    // Notes a sprite drawn at a size while the graphics being drawn may go into the layers.
    void NoteLayerSprite(const std::string& name, SDL_Point size);
    // Asks for the sprites the layers show, as drawing them would: the textures' choice of raster
    // goes on as if they were drawn (a sprite that pauses and then animates again would be drawn
    // anew), and they stay resident for the frame they are drawn in again.
    void AskForLayerSprites();
    // Sprites new to the scene, drawn side by side before the list that shows them first.
    void DrawSpritesAhead(float targetHeight);
    static bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b);
    // The clip inside a rect mask on the object: its screen rect within the current clip.
    SDL_Rect MaskClip(const SceneObject& maskObject) const;
    void SetClip(const std::optional<SDL_Rect>& clip);
    // One part of the mesh the projector holds: upright quads as copies, anything turned or
    // foreshortened as triangles.
    void DrawPart(const Submesh& part);
    // The size in pixels the part's texture is asked for at: as copied, or as triangles.
    SDL_Point TextureSize(const Submesh& part, bool copied) const;
    void DrawCopies(const std::string& name, const std::vector<MeshProjector::UprightQuad>& quads,
                    const TextureCache::SpriteTexture& sprite);
    // The pieces gathered, composed in one texture of the bounds' size, or none to copy them one by one.
    ComposedSpriteCache::Composition Composed(const std::string& name, const TextureCache::SpriteTexture& sprite,
                                              const SDL_Rect& bounds);
    // How the gathered piece's copy blits its texture.
    BlitModes::Mode PieceMode(size_t piece, const TextureCache::SpriteTexture& sprite) const;
    // Whether copying the gathered pieces keeps the way their texture was first copied this frame.
    bool KeepsBlitMode(const TextureCache::SpriteTexture& sprite) const;
    // Draws a sprite's triangles from the texture they were composed in; false while there is none.
    bool CopyComposedTriangles(const std::string& name, const TextureCache::SpriteTexture& sprite,
                               const std::vector<SDL_Vertex>& triangles);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target, SDL_Color tint, bool opaque);
    // Tells the guess when what was just drawn covers the whole target, opaque and unclipped.
    void NoteCover(const SDL_Rect& target);

    SDL_Renderer* _renderer;
    // The software renderer maps triangles by the nearest texel; its copies sample the same way,
    // so a sprite looks the same whichever way it is drawn, and a scaled blended copy needs no
    // scratch surfaces.
    bool _copiesSampleNearest = false;
    TextureCache _textures;
    DrawOrder _order;
    // This frame's list and the one last drawn; both keep their buffers between frames.
    std::vector<DrawnGraphic> _frame;
    std::vector<DrawnGraphic> _drawn;
    // The target's size in pixels for the frame last drawn.
    SDL_Point _drawnSize{-1, -1};
    int _unchangedDraws = 0;
    // Per graphic of the last frame: how many frames in a row it and all before it were the same.
    std::vector<int> _sameFor;
    // How many graphics from the first the last frame shared with the one before, and how many of
    // them had been the same for long enough to be composed.
    size_t _sameAsBefore = 0;
    size_t _settled = 0;
    // The sprites, with their sizes, that the layers' graphics were drawn with; the entries past
    // the count keep their names' storage for the next layers.
    struct SpriteUse {
        std::string Name;
        SDL_Point Size{};
    };
    std::vector<SpriteUse> _layerSprites;
    size_t _layerSpriteCount = 0;
    size_t _spritesNoted = 0;
    bool _notingSprites = false;
    // The canvas groups and selectables from the root down to the node being collected.
    std::vector<const CanvasGroup*> _groupStack;
    std::vector<const Selectable*> _selectableStack;
    MeshProjector _projector;

    GeometryBatch _batch;
    ComposedSpriteCache _composed;
    ComposedTriangleCache _composedTriangles;
    ComposedLayers _layers;
    // The pieces of the part being copied, with their tints.
    std::vector<ComposedSpriteCache::Piece> _pieces;
    std::vector<SDL_Color> _pieceTints;
    BlitModes _blitModes;
    std::vector<TextureCache::SpriteRequest> _spriteRequests;
    CoverGuess _cover;
    // The rect masks' intersection in target pixels, while collecting or drawing beneath one.
    std::optional<SDL_Rect> _clip;
};

} // namespace engine::platform
