#pragma once

#include <SDL.h>

namespace engine::platform {

// SDL_image, opened when a picture is first read or written (see RuntimeLibrary): a warm start
// draws every sprite from the disk cache, so it needs neither the library nor the half-dozen
// codec libraries it brings in. Safe to use from several threads. The table is filled once and
// never changes, so a later run in the process finds it as it should; nothing resets it.
class ImageLibrary {
public:
    // As IMG_Load, IMG_LoadSizedSVG_RW and IMG_SavePNG_RW. Without the library they fail with
    // the reason as SDL's error; SavePng still frees the sink when asked to.
    static SDL_Surface* Load(const char* file);
    static SDL_Surface* LoadSizedSvg(SDL_RWops* source, int width, int height);
    static int SavePng(SDL_Surface* surface, SDL_RWops* sink, int freeSink);
    // Begins opening the library on a thread, for a start that is sure to draw.
    static void StartLoading();
};

} // namespace engine::platform
