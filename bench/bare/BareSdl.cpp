// The yardstick for the game's start-up, frame and memory figures: the least an SDL2 program
// does to show the kind of frame the game shows (a full-screen background, a board's backing, a
// 7 x 7 grid of cell sprites and a line of text), each on SDL's fastest path: textures in the
// renderer's own pixel format, drawn at their own size and untinted, the font opened by path.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

#include "app/FrameTimings.h"
#include "bench/HeapCounter.h"

namespace {

constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Rgb {
    Uint8 R, G, B;
};

// Alpha is clamped, then rounded to a byte: 0.5 gives 128, and anything above 1 gives 255.
Uint32 Argb(float alpha, Rgb colour) {
    return (static_cast<Uint32>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f) << 24) |
           (static_cast<Uint32>(colour.R) << 16) | (static_cast<Uint32>(colour.G) << 8) | colour.B;
}

// A rounded rectangle with soft edges, its colour in its texels, so a copy needs no modulation.
SDL_Texture* MakeRoundedRect(SDL_Renderer* renderer, int width, int height, int radius, Rgb colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance into the corner zone, 0 between the zones: with width 100 and radius 10, x
            // = 3 and x = 96 both give 7, and x = 50 gives 0.
            const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
            // Negative inside the shape, positive beyond the corner's arc. With radius 10 the
            // texel at (0, 0) gets about 4.1, so its alpha clamps to 0; one on the arc gets 0 and
            // alpha 0.5.
            const float outside = std::sqrt(static_cast<float>(dx * dx + dy * dy)) - static_cast<float>(radius);
            // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4
            // texels, not by width.
            pixels[y * (surface->pitch / 4) + x] = Argb(0.5f - outside, colour);
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return texture;
}

// An opaque vertical gradient the size of the screen, like the game's background sprite.
SDL_Texture* MakeBackground(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the top row to 1 on the bottom one; the max keeps a one-row image from
        // dividing by zero.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(height - 1, 1));
        const Rgb colour{static_cast<Uint8>(30 + 20 * t), static_cast<Uint8>(34 + 16 * t), static_cast<Uint8>(48 + 30 * t)};
        std::fill_n(pixels + y * (surface->pitch / 4), width, Argb(1.0f, colour));
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // Every texel is opaque, so the copy can overwrite the target without blending.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(surface);
    return texture;
}

// Accepts only a positive number that fills the whole text: "12a", "0" and an empty string fail.
// The output may already be changed on failure.
bool ParseInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [stop, err] = std::from_chars(text, end, out);
    return err == std::errc{} && stop == end && out > 0;
}

// Splits at the first x, so "540x960" gives 540 and 960, while "5x4x3" fails on "4x3". The width
// may be set even when the height is refused.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x).c_str(), width) &&
           ParseInt(text.substr(x + 1).c_str(), height);
}

} // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960, frames = 1;
    std::string fontPath = DefaultFont;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // A missing or malformed value falls through to the usage message and exit code 2, so
        // half-parsed numbers are not used.
        if (arg == "--window" && hasValue && ParseSize(argv[i + 1], width, height)) ++i;
        else if (arg == "--exit-after-frames" && hasValue && ParseInt(argv[i + 1], frames)) ++i;
        else if (arg == "--font" && hasValue) fontPath = argv[++i];
        else {
            std::cerr << "usage: torsigrid_bare [--window WxH] [--exit-after-frames N] [--font FILE]\n";
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::cerr << "torsigrid_bare: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), height / 30);
    if (!renderer || !font) {
        std::cerr << "torsigrid_bare: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Memorize the green cells", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    // Takes the line's size while its surface still exists; the text is drawn at that size,
    // unscaled.
    const SDL_Rect textRect{(width - line->w) / 2, height / 8, line->w, line->h};
    SDL_FreeSurface(line);

    // Seven cells fill about eight tenths of the width, in whole pixels: a 540 x 960 window gives
    // a cell of 61, a grid of 427, left 56, top 266 and a margin of 15.
    const int cell = width * 8 / 10 / 7;
    const int left = (width - cell * 7) / 2, top = (height - cell * 7) / 2;
    const int margin = cell / 4;
    const SDL_Rect backingRect{left - margin, top - margin, cell * 7 + 2 * margin, cell * 7 + 2 * margin};
    SDL_Texture* background = MakeBackground(renderer, width, height);
    SDL_Texture* backing = MakeRoundedRect(renderer, backingRect.w, backingRect.h, margin, {58, 64, 88});
    // The 8 pixels taken off match the quads below, which sit 4 pixels inside their cell on each
    // side, so the copies need no scaling.
    SDL_Texture* litCell = MakeRoundedRect(renderer, cell - 8, cell - 8, cell / 6, {90, 200, 110});
    SDL_Texture* unlitCell = MakeRoundedRect(renderer, cell - 8, cell - 8, cell / 6, {120, 124, 140});
    FrameTimings timings(frames);
    std::uint64_t allocationsAfterFirstFrame = 0;
    while (timings.Count() < frames) {
        const auto start = FrameTimings::Clock::now();
        SDL_Event event;
        // Events are drained and dropped; the loop ends by the frame count alone, even after a
        // close request.
        while (SDL_PollEvent(&event)) {}
        // Covers the whole target with opaque texels, so no clear is needed before it.
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        SDL_RenderCopy(renderer, backing, nullptr, &backingRect);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column) {
                const SDL_Rect quad{left + column * cell + 4, top + row * cell + 4, cell - 8, cell - 8};
                // Lights every fifth cell counted along the rows: columns 0 and 5 of the first
                // row, column 3 of the second, 10 of the 49 in all.
                SDL_RenderCopy(renderer, (row * 7 + column) % 5 == 0 ? litCell : unlitCell, nullptr, &quad);
            }
        SDL_RenderCopy(renderer, text, nullptr, &textRect);
        SDL_RenderPresent(renderer);
        timings.FramePresented(start);
        // The first frame's allocations, and the set-up's, stay out of the average.
        if (timings.Count() == 1) allocationsAfterFirstFrame = HeapAllocations();
    }
    // The baseline is taken after frame one, so 120 frames are divided by 119; a single frame
    // reports 0 instead of dividing by zero. Read before the teardown, whose own allocations would
    // otherwise count.
    const double allocsPerFrame =
        frames > 1 ? static_cast<double>(HeapAllocations() - allocationsAfterFirstFrame) / (frames - 1) : 0.0;
    // Textures belong to the renderer and go before it; the font is closed before TTF_Quit shuts
    // its library down.
    for (SDL_Texture* texture : {background, backing, litCell, unlitCell, text}) SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    timings.Print(std::cout);
    std::cout << "{\"allocsPerFrame\":" << allocsPerFrame << "}\n";
    return 0;
}
