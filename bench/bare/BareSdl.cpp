// The yardstick for the game's start-up, frame and memory figures: the least an SDL2 program
// does to show a 7 x 7 grid of quads and a line of text each frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

#include "app/FrameTimings.h"
#include "bench/HeapCounter.h"

namespace {

// Fontconfig answers with the nearest font it has, so an uninstalled family usually still gives a
// file, though of another font. The path is empty when nothing matches or the match names no file.
std::string FindFont(const char* family) {
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The file name belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// A cell sprite as a game would have one: a rounded square with soft, blended edges.
SDL_Texture* MakeCellTexture(SDL_Renderer* renderer) {
    constexpr int side = 64, radius = 12;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distance to the nearest corner centre along x, 0 in the middle band: x = 0 gives 12,
            // x = 12 to 51 gives 0, x = 63 gives 12.
            const int dx = std::max({radius - x, x - (side - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (side - 1 - radius), 0});
            const float outside = std::sqrt(static_cast<float>(dx * dx + dy * dy)) - radius;
            // Coverage falls from 1 to 0 across one pixel around the edge. Halfway down the left
            // side, x = 0 lies exactly on it and gets 0.5, x = 1 gets 1; the corner pixel is about
            // 5 outside and gets 0.
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            // The pitch is in bytes and may include padding, hence the division by 4 rather than
            // stepping by the side. Colour stays white so that a colour modulation can tint it.
            pixels[y * (surface->pitch / 4) + x] = (static_cast<Uint32>(alpha * 255) << 24) | 0xFFFFFF;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return texture;
}

// Accepts only a positive number filling the whole text: "12x", "0", "-3" and an overflowing value
// fail. A failure can still have changed the output, as "12x" leaves 12 there.
bool ParseInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [stop, err] = std::from_chars(text, end, out);
    return err == std::errc{} && stop == end && out > 0;
}

// Splits at the first x, so "540x960x2" fails on its tail "960x2". The width may already be
// overwritten when the height fails.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x).c_str(), width) &&
           ParseInt(text.substr(x + 1).c_str(), height);
}

} // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960, frames = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // The extra step skips the value just consumed. A missing or malformed value falls through
        // to the usage message, just like an unknown option.
        if (arg == "--window" && hasValue && ParseSize(argv[i + 1], width, height)) ++i;
        else if (arg == "--exit-after-frames" && hasValue && ParseInt(argv[i + 1], frames)) ++i;
        else {
            std::cerr << "usage: torsigrid_bare [--window WxH] [--exit-after-frames N]\n";
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::cerr << "torsigrid_bare: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(FindFont("DejaVu Sans").c_str(), height / 30);
    // A failed window leaves the renderer null, so this test covers both.
    if (!renderer || !font) {
        std::cerr << "torsigrid_bare: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Memorize the green cells", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    const SDL_Rect textRect{(width - line->w) / 2, height / 8, line->w, line->h};
    SDL_FreeSurface(line);

    SDL_Texture* cellTexture = MakeCellTexture(renderer);
    FrameTimings timings(frames);
    // Seven cells span about eight tenths of the width, rounded down to whole pixels: 540 gives
    // 432, then 61 a cell. The grid is 427 wide, with left at 56 and, for a height of 960, top at
    // 266.
    const int cell = width * 8 / 10 / 7;
    const int left = (width - cell * 7) / 2, top = (height - cell * 7) / 2;
    std::uint64_t allocationsAfterFirstFrame = 0;
    while (timings.Count() < frames) {
        const auto start = FrameTimings::Clock::now();
        SDL_Event event;
        // Events are drained and dropped, so a close request does not end the loop; only the frame
        // count does.
        while (SDL_PollEvent(&event)) {}
        SDL_SetRenderDrawColor(renderer, 30, 34, 48, 255);
        SDL_RenderClear(renderer);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column) {
                // Inset by 4 on each side: a 61 pixel cell shows a 53 pixel quad, 8 apart from its
                // neighbour.
                const SDL_Rect quad{left + column * cell + 4, top + row * cell + 4, cell - 8, cell - 8};
                // Every fifth cell in reading order, 10 of the 49; as 7 is no multiple of 5, the
                // lit columns shift from row to row.
                const bool lit = (row * 7 + column) % 5 == 0;
                SDL_SetTextureColorMod(cellTexture, lit ? 90 : 120, lit ? 200 : 124, lit ? 110 : 140);
                SDL_RenderCopy(renderer, cellTexture, nullptr, &quad);
            }
        SDL_RenderCopy(renderer, text, nullptr, &textRect);
        SDL_RenderPresent(renderer);
        timings.FramePresented(start);
        // The baseline is taken after the first frame, keeping set-up and first-use allocations
        // out of the average.
        if (timings.Count() == 1) allocationsAfterFirstFrame = HeapAllocations();
    }
    // Only the frames after the baseline are averaged: 120 frames divide by 119, and a single
    // frame reports 0 instead of dividing by zero.
    const double allocsPerFrame =
        frames > 1 ? static_cast<double>(HeapAllocations() - allocationsAfterFirstFrame) / (frames - 1) : 0.0;
    // Textures go before the renderer that owns them, and the font before its library shuts down.
    SDL_DestroyTexture(cellTexture);
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    timings.Print(std::cout);
    std::cout << "{\"allocsPerFrame\":" << allocsPerFrame << "}\n";
    return 0;
}
