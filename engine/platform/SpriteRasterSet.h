#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/SdlHandles.h"
#include "engine/platform/SpriteTexture.h"

namespace engine::platform {

// The textures one sprite has on the renderer, each drawn at a scale (texels per sprite pixel),
// and which of them a drawing asks for. A size asked for in a few frames in a row, or by a sprite
// that has no texture yet, is drawn at that very scale, so a picture at rest is as sharp as it
// can be. Until then a resident texture up to twice as fine serves; while a size
// keeps changing (a button that pops, a panel that scales in) and none does, one half as fine
// again as asked is drawn, so an animation draws a few rasters rather than one a frame. A slow
// animation, each size held for a few frames, is served the same way until its sizes have been
// still for a while. At most a few stay resident, and once a size is at rest the ones its
// animation left behind go.
class SpriteRasterSet {
public:
    // A resident texture to use, or, when Resident is null, the scale to draw one at.
    struct Choice {
        const SpriteTexture* Resident = nullptr;
        float Scale = 0.0f;
        // A finer texture for a size held for a few frames: an exact one is drawn once the
        // sprite's sizes are still, so the frame is not yet the picture it will settle on.
        bool StandIn = false;
    };

    // Scales are rounded up to this step, so requests that differ by a hair share a raster.
    static float Quantised(float scale);

    // atRest: the frame is a picture of its own (a screenshot), never part of an animation.
    // largest: the scale past which a raster would outgrow the screen; an animation's headroom
    // stops there, so a raster is never drawn larger than both the screen and what was asked.
    Choice Choose(float scale, uint64_t frame, bool atRest, float largest = std::numeric_limits<float>::infinity());
    // Keeps a texture drawn at scale, evicting the least recently used beyond the limit.
    const SpriteTexture& Add(TextureHandle handle, SpriteTexture texture, float scale, uint64_t frame);
    // Lets the textures go that no drawing used in the frames since unusedSince.
    void ReleaseUnused(uint64_t unusedSince);

private:
    struct Resident {
        TextureHandle Handle;
        SpriteTexture Info;
        float Scale = 0.0f;
        uint64_t LastUsed = 0;
    };

    struct Request {
        float Scale = 0.0f;
        uint64_t FirstFrame = 0;
        uint64_t LastFrame = 0;
    };

    // Notes a request; how many frames in a row ending with this one have asked for scale.
    uint64_t Remember(float scale, uint64_t frame);

    std::vector<Resident> _residents;
    // The scales asked for in this frame and the one before, with how long they have been.
    std::vector<Request> _recent;
    // The last frame that asked for a scale the frame before had not.
    uint64_t _lastNewScale = 0;
};

} // namespace engine::platform
