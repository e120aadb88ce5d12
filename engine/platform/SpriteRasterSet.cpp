#include "engine/platform/SpriteRasterSet.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

namespace {
constexpr float ScaleStep = 1.0f / 32.0f;
constexpr size_t MostResident = 3;
// A size asked for in this many frames in a row has come to rest. Fewer would take the slow
// steps of an animation, each size held for a frame or two, for rest.
constexpr uint64_t SettlingFrames = 4;
// A size at rest while the sprite took a new size within this many frames is a slow
// animation's step (a background easing in), served by a finer texture rather than drawn. Longer
// would hold frames that show a stand-in out of the still layers for longer.
constexpr uint64_t QuietFrames = 8;
// While animating: a texture up to this much finer than asked serves...
constexpr float LargestOversize = 2.0f;
// ...and a new one is drawn this much finer, to serve the frames that follow.
constexpr float Headroom = 1.5f;
} // namespace

float SpriteRasterSet::Quantised(float scale) {
    // The small allowance keeps a scale computed as 1.0000001 at 1.
    return std::max(ScaleStep, std::ceil(scale / ScaleStep - 0.01f) * ScaleStep);
}

SpriteRasterSet::Choice SpriteRasterSet::Choose(float scale, uint64_t frame, bool atRest, float largest) {
    const float wanted = Quantised(scale);
    const bool drawnLastFrame =
        std::any_of(_recent.begin(), _recent.end(), [&](const Request& r) { return r.LastFrame + 1 == frame; });
    const uint64_t framesInARow = atRest ? SettlingFrames : Remember(wanted, frame);
    const bool changing = drawnLastFrame && framesInARow < SettlingFrames;
    const bool settled = framesInARow >= SettlingFrames && (atRest || _lastNewScale + QuietFrames <= frame);
    if (settled) {
        // A full-screen picture scaled in leaves rasters of 8 MB behind; another size drawn in
        // these frames (the sprite shown twice) stays.
        std::erase_if(_residents, [&](const Resident& r) { return r.Scale != wanted && r.LastUsed + SettlingFrames < frame; });
    }
    Resident* exact = nullptr;
    Resident* finer = nullptr;
    for (Resident& resident : _residents) {
        if (resident.Scale == wanted) exact = &resident;
        if (resident.Scale > wanted && resident.Scale <= wanted * LargestOversize && (!finer || resident.Scale < finer->Scale))
            finer = &resident;
    }
    Resident* chosen = exact;
    // A size not yet settled makes do with a finer texture: the same sprite drawn at a second
    // size in the frame it first shows, or any frame of an animation.
    if (!chosen && !settled) chosen = finer;
    if (chosen) {
        chosen->LastUsed = frame;
        return {&chosen->Info, chosen->Scale, chosen != exact && framesInARow >= SettlingFrames};
    }
    // Where the screen stops it, rounded down to the step, so as not to take the raster past it.
    const float roomy = wanted * Headroom <= largest ? Quantised(wanted * Headroom)
                                                     : std::floor(largest / ScaleStep + 0.01f) * ScaleStep;
    const float drawn = changing && !_residents.empty() ? std::max(wanted, roomy) : wanted;
    // A new raster is drawn next: the ones no recent frame used go first, not after it, so that a
    // full-screen picture does not hold three rasters besides the one being drawn.
    std::erase_if(_residents, [&](const Resident& r) { return r.LastUsed + SettlingFrames < frame; });
    return {nullptr, drawn};
}

const SpriteTexture& SpriteRasterSet::Add(TextureHandle handle, SpriteTexture texture, float scale, uint64_t frame) {
    _residents.push_back({std::move(handle), texture, scale, frame});
    while (_residents.size() > MostResident) {
        // Never one drawn in this frame: its texture may still be queued for drawing.
        auto oldest = _residents.end();
        for (auto it = _residents.begin(); it != _residents.end(); ++it)
            if (it->LastUsed < frame && (oldest == _residents.end() || it->LastUsed < oldest->LastUsed)) oldest = it;
        if (oldest == _residents.end()) break;
        _residents.erase(oldest);
    }
    return _residents.back().Info;
}

void SpriteRasterSet::ReleaseUnused(uint64_t unusedSince) {
    std::erase_if(_residents, [&](const Resident& r) { return r.LastUsed < unusedSince; });
}

uint64_t SpriteRasterSet::Remember(float scale, uint64_t frame) {
    std::erase_if(_recent, [&](const Request& r) { return r.LastFrame + 1 < frame; });
    auto it = std::find_if(_recent.begin(), _recent.end(), [&](const Request& r) { return r.Scale == scale; });
    if (it == _recent.end()) {
        it = _recent.insert(_recent.end(), {scale, frame, frame});
        _lastNewScale = frame;
    }
    if (it->LastFrame + 1 == frame) it->LastFrame = frame;
    return frame - it->FirstFrame + 1;
}

} // namespace engine::platform
