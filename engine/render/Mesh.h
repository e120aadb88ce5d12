#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vertex {
    Vector3 Position; // in the graphic's local space
    Color Tint;
    Vector2 UV;
};

// Triangles that share one texture. An empty texture name means untextured (plain colour).
struct Submesh {
    std::string Texture;
    std::vector<uint32_t> Indices;
};

// What a graphic emits for drawing: vertices in its local space and triangles grouped by texture.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<Submesh> Parts;

    // Empties the mesh but keeps its storage, so that filling it again allocates nothing.
    void Clear() {
        Vertices.clear();
        for (Submesh& part : Parts) {
            part.Indices.clear();
            _spareParts.push_back(std::move(part));
        }
        Parts.clear();
    }
    // The triangle list for a texture, created on first use, kept in first-use order.
    std::vector<uint32_t>& IndicesFor(const std::string& texture) {
        for (auto& part : Parts) {
            if (part.Texture == texture) return part.Indices;
        }
        if (_spareParts.empty()) {
            Parts.push_back({texture, {}});
        } else {
            Parts.push_back(std::move(_spareParts.back()));
            _spareParts.pop_back();
            Parts.back().Texture.assign(texture);
        }
        return Parts.back().Indices;
    }
    // A quad from four corners given counter-clockwise from the bottom-left.
    void AddQuad(const std::string& texture, const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
        const auto first = static_cast<uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(), {bl, tl, tr, br});
        auto& indices = IndicesFor(texture);
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

private:
    // Parts a Clear removed, their triangles emptied, for the parts of the next fill.
    std::vector<Submesh> _spareParts;
};

} // namespace engine
