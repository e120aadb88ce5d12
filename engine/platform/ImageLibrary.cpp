/*
 * Forwards picture loading and saving to SDL_image functions looked up at run time. Each call asks
 * Functions for the table, which is handed out only once the library reports itself available;
 * otherwise the call fails with SDL's error set.
 */
#include "engine/platform/ImageLibrary.h"

#include <SDL_image.h>

#include "engine/system/RuntimeLibrary.h"

namespace engine::platform {

namespace {
struct Table {
    // decltype takes only the types from SDL_image's header, so nothing here needs the library at
    // link time.
    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSvg = nullptr;
    decltype(&::IMG_SavePNG_RW) SavePng = nullptr;
};

Table functions;

bool Resolve(RuntimeLibrary& library) {
    // One missing function stops the chain and fails the whole table, so callers need not test
    // single pointers.
    return TORSIGRID_LIBRARY_FUNCTION(library, IMG_Load, functions.Load) &&
           TORSIGRID_LIBRARY_FUNCTION(library, IMG_LoadSizedSVG_RW, functions.LoadSizedSvg) &&
           TORSIGRID_LIBRARY_FUNCTION(library, IMG_SavePNG_RW, functions.SavePng);
}

constexpr const char* LibraryFile = "libSDL2_image-2.0.so.0";

RuntimeLibrary& Library() {
    // A function's static is built once, even when several threads arrive together.
    static RuntimeLibrary library(LibraryFile, Resolve);
    return library;
}

// The table, or null with the reason as SDL's error.
const Table* Functions() {
    if (Library().Available()) return &functions;
    SDL_SetError("no image library (%s)", Library().Error().c_str());
    return nullptr;
}
} // namespace

SDL_Surface* ImageLibrary::Load(const char* file) {
    const Table* image = Functions();
    return image ? image->Load(file) : nullptr;
}

SDL_Surface* ImageLibrary::LoadSizedSvg(SDL_RWops* source, int width, int height) {
    const Table* image = Functions();
    return image ? image->LoadSizedSvg(source, width, height) : nullptr;
}

void ImageLibrary::StartLoading() { Library().StartLoading(LibraryFile); }

int ImageLibrary::SavePng(SDL_Surface* surface, SDL_RWops* sink, int freeSink) {
    if (const Table* image = Functions()) return image->SavePng(surface, sink, freeSink);
    if (freeSink) SDL_RWclose(sink);
    return -1;
}

} // namespace engine::platform
