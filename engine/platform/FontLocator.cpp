#include "engine/platform/FontLocator.h"

#ifdef __EMSCRIPTEN__

#include "engine/platform/BundledFonts.h"

namespace engine::platform {

// Where the page puts the font files in the program's file system.
constexpr const char* BundledFontFolder = "/fonts";

void FontLocator::StartLoading() {}

std::optional<FontFile> FontLocator::Find(const std::string& family, bool bold, bool italic, const std::string& language) {
    return BundledFonts::Find(BundledFontFolder, family, bold, italic, language);
}

} // namespace engine::platform

#else

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Chars(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

bool SameName(const char* a, const std::string& b) { return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a), Chars(b)) == 0; }

// Any of the family names a face lists (fonts name themselves in several languages).
bool HasFamily(FcPattern& face, const std::string& family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(&face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (SameName(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

// The thread that loads fontconfig ahead of the first lookup: joined by that lookup, or at exit
// when nothing looked a font up.
class ConfigLoading {
public:
    ~ConfigLoading() { Wait(); }

    void Start() {
        const std::lock_guard lock(_mutex);
        if (_thread.joinable()) return;
        try {
            _thread = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to spare: the first lookup reads the configuration itself.
        }
    }

    void Wait() {
        const std::lock_guard lock(_mutex);
        if (_thread.joinable()) _thread.join();
    }

private:
    std::mutex _mutex;
    std::thread _thread;
};

ConfigLoading& Loading() {
    static ConfigLoading loading;
    return loading;
}
} // namespace

void FontLocator::StartLoading() { Loading().Start(); }

std::optional<FontFile> FontLocator::Find(const std::string& family, bool bold, bool italic, const std::string& language) {
    Loading().Wait();
    PatternHandle request{FcPatternCreate()};
    if (!request) return std::nullopt;
    FcPatternAddString(request.get(), FC_FAMILY, Chars(family));
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (!language.empty()) FcPatternAddString(request.get(), FC_LANG, Chars(language));
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    PatternHandle match{FcFontMatch(nullptr, request.get(), &result)};
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        Log::Write("No font found for " + family);
        return std::nullopt;
    }
    FontFile file;
    file.Path = reinterpret_cast<const char*>(path);
    int index = 0;
    // The upper bits number the named instances of a variable font; the face is in the lower.
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) file.FaceIndex = index & 0xFFFF;
    FcChar8* matched = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) == FcResultMatch) file.Family = reinterpret_cast<const char*>(matched);
    if (!HasFamily(*match, family)) Log::Write("Font " + family + " is not installed; using " + file.Family);
    // Fontconfig's configuration marks a face it means to be emboldened or sheared.
    FcBool embolden = FcFalse;
    file.SyntheticBold = FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
    FcMatrix* shear = nullptr;
    file.SyntheticItalic = FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &shear) == FcResultMatch && shear->xy != 0.0;
    return file;
}

} // namespace engine::platform

#endif
