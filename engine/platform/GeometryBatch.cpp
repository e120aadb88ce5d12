/*
 * Gathers triangles in one vector and sends them to SDL in a single call once the texture, name or
 * size changes or a caller flushes. Add copies the vertices, and the last run stays held until
 * Flush is called.
 */
#include "engine/platform/GeometryBatch.h"

#include <numeric>

namespace engine::platform {

void GeometryBatch::Add(const std::string& name, SDL_Point size, SDL_Texture* texture,
                        const std::vector<SDL_Vertex>& triangles) {
    if (triangles.empty()) return;
    if (!Holds(name, size) || texture != _texture) Flush();
    _name = name;
    _size = size;
    _texture = texture;
    _vertices.insert(_vertices.end(), triangles.begin(), triangles.end());
}

void GeometryBatch::Flush() {
    if (_vertices.empty()) return;
    // Copies leave their tint and blending on the texture; triangles carry the tint themselves.
    if (_texture) {
        SDL_SetTextureColorMod(_texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(_texture, 255);
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    const int count = static_cast<int>(_vertices.size());
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), count, VertexOrder(_vertices.size()), count);
    _vertices.clear();
}

const int* GeometryBatch::VertexOrder(size_t count) {
    // The list only grows: after a batch of 300 vertices, one of 6 reads the first 6 of the same
    // indices. Growing may move the array, so the pointer serves one draw call.
    if (_vertexOrder.size() < count) {
        _vertexOrder.resize(count);
        std::iota(_vertexOrder.begin(), _vertexOrder.end(), 0);
    }
    return _vertexOrder.data();
}

} // namespace engine::platform
