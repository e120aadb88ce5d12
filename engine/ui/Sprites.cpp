/*
 * Keeps a table of sprite sizes by name, filled through SetSize or on demand by a resolver that
 * Size calls for an unknown name. A version counter rises when the table changes, so a caller can
 * compare it to tell whether sizes it read earlier may be stale.
 */
#include "engine/ui/Sprites.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {
uint64_t& SizesVersion() {
    static uint64_t version = 0;
    return version;
}

std::unordered_map<std::string, Vector2>& SizesByName() {
    static std::unordered_map<std::string, Vector2> sizes;
    return sizes;
}

Sprites::Resolver& CurrentResolver() {
    static Sprites::Resolver resolver;
    return resolver;
}
} // namespace

void Sprites::SetSize(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Write("Sprite " + name + " has no usable size; it is drawn unsliced");
        // Forgetting a name that was never stored changes nothing, so the version stays put.
        if (SizesByName().erase(name) > 0) ++SizesVersion();
        return;
    }
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    auto [it, added] = SizesByName().try_emplace(name, size);
    // Setting the same size again leaves the version alone.
    if (!added && it->second == size) return;
    it->second = size;
    ++SizesVersion();
}

std::optional<Vector2> Sprites::Size(const std::string& name) {
    const auto& sizes = SizesByName();
    // A sprite may be named with the texture prefix the renderer also accepts.
    constexpr std::string_view prefix = "sprite/";
    if (name.starts_with(prefix)) return Size(name.substr(prefix.size()));
    auto it = sizes.find(name);
    if (it == sizes.end() && CurrentResolver()) {
        CurrentResolver()(name);
        // The resolver returns its answer by calling SetSize, so the table is searched again;
        // without an entry the next request asks again.
        it = sizes.find(name);
    }
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

void Sprites::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }

void Sprites::Clear() {
    SizesByName().clear();
    ++SizesVersion();
}

uint64_t Sprites::Version() { return SizesVersion(); }

} // namespace engine
