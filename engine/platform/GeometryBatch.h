#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine::platform {

// Triangles on their way to SDL_RenderGeometry: consecutive parts with the same texture go out
// in one call. Whatever else is drawn in between (a copy, a new clip) must flush first, so that
// the order on the screen stays the order of drawing; so must looking up another texture, which
// may replace the one held here.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Whether the triangles held are of this texture, by name and the size it was asked for at.
    bool Holds(const std::string& name, SDL_Point size) const {
        return !_vertices.empty() && name == _name && size.x == _size.x && size.y == _size.y;
    }
    void Add(const std::string& name, SDL_Point size, SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles);
    void Flush();

private:
    // Indices 0, 1, 2, ... for count vertices. Handed without indices, SDL's software renderer
    // takes two triangles in a row that share an edge and fill an upright rectangle for a texture
    // copy between the rectangle's corner texels, which can mirror the texture but not turn it: a
    // quad turned a quarter came out flipped wherever its corners happened to round to exactly
    // upright. With every vertex its own index, no two triangles share one, and every triangle is
    // mapped as drawn.
    const int* VertexOrder(size_t count);

    SDL_Renderer* _renderer;
    std::string _name;
    SDL_Point _size{};
    SDL_Texture* _texture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _vertexOrder;
};

} // namespace engine::platform
