#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/SpriteDiskCache.h"

namespace engine::platform {

// The layouts of the game's SVG sprites, measured when the game was built and shipped beside
// them (Sprites/layouts.index of the resources), so that a first start lays its screen out
// without drawing a thumbnail of every sprite. Keyed by the hash of a sprite file's bytes: a file
// changed since the build misses and is measured as before. The file is a line "TGI1", then one
// line a sprite: the hash in hex, width, height and margin. Without the file the index is empty;
// a damaged one is ignored whole, with one log line.
class SpriteLayoutIndex {
public:
    using Entry = std::pair<uint64_t, SpriteDiskCache::Layout>;

    static constexpr std::string_view ResourcePath = "Sprites/layouts";
    static constexpr std::string_view Extension = ".index";

    // The index in the resources' roots; empty when there is none.
    static SpriteLayoutIndex Load();
    // Nothing for text that is not an index.
    static std::optional<SpriteLayoutIndex> Parse(std::string_view text);
    static std::string Write(const std::vector<Entry>& entries);

    std::optional<SpriteDiskCache::Layout> Find(uint64_t hash) const;
    bool Empty() const { return _layouts.empty(); }

private:
    std::unordered_map<uint64_t, SpriteDiskCache::Layout> _layouts;
};

} // namespace engine::platform
