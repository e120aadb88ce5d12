// Draws the game's SVG icon at the desktop's usual sizes: icongen SVG OUT_DIR SIZE...
// writes OUT_DIR/SIZExSIZE/apps/torsigrid.png for each size.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Returns the exit code, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "icongen: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Fail("usage: icongen SVG OUT_DIR SIZE...");
    const std::filesystem::path outDir = argv[2];
    // Sizes are handled in turn, so icons written before a bad argument stay on disk.
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        // The whole argument must be a number: "48px" stops at the p and is refused, as are 0 and
        // 4097.
        auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (err != std::errc{} || end != text.data() + text.size() || size < 1 || size > 4096)
            return Fail("not a size: " + text);
        // Opened afresh for each size, because drawing reads the stream through.
        SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
        if (!source) return Fail(std::string("cannot read ") + argv[1]);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_LoadSizedSVG_RW(source, size, size),
                                                                       SDL_FreeSurface);
        // The loader leaves the stream open, so it is closed here, before the check that may
        // return.
        SDL_RWclose(source);
        if (!image) return Fail(std::string("cannot draw ") + argv[1] + ": " + IMG_GetError());
        const std::filesystem::path folder = outDir / (text + "x" + text) / "apps";
        std::error_code error;
        // With an error code this does not throw; a folder that cannot be made surfaces as a
        // failed save below.
        std::filesystem::create_directories(folder, error);
        if (IMG_SavePNG(image.get(), (folder / "torsigrid.png").c_str()) != 0)
            return Fail("cannot write " + (folder / "torsigrid.png").string() + ": " + IMG_GetError());
    }
    return 0;
}
