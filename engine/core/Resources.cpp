/*
 * Finds asset files under an ordered list of root folders and reads them as text. A requested path
 * is first checked as text, then each candidate is resolved on disk and compared with its resolved
 * root, so neither ".." nor a symlink leads out. The root list sits in one static slot that Roots
 * fills with the default on first use.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

// No value means the roots were never set. An empty list is different: it stays empty, and no file
// is found.
std::optional<std::vector<std::filesystem::path>>& RootsSlot() {
    static std::optional<std::vector<std::filesystem::path>> roots;
    return roots;
}

void Refuse(std::string_view path) {
    Log::Write("Resource path refused: " + std::string(path));
}

// Only plain relative paths made of forward-slash segments are accepted.
bool IsPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // Whole segments are compared, so "a..b/c" passes while "a/../b" does not.
    for (const std::filesystem::path& segment : std::filesystem::path(path))
        if (segment == "..") return false;
    return true;
}

// Component-wise, so "/assets-old" does not count as inside "/assets".
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto inner = candidate.begin();
    for (const std::filesystem::path& part : root) {
        // With root /data/assets, the candidate /data/assets/ui/x.png matches every root part and
        // is inside; /data runs out first and is outside.
        if (inner == candidate.end() || *inner != part) return false;
        ++inner;
    }
    return true;
}

std::filesystem::path Resolved(const std::filesystem::path& path, std::error_code& error) {
    // weakly_canonical resolves symlinks in the part of the path that exists and normalises the
    // rest, so a file that does not exist is not an error here.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    // A root given with a trailing slash would otherwise end in an empty component.
    if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
    return resolved;
}

// Missing lets the search go on; Refused ends it.
enum class Lookup { Found, Missing, Refused };

// Checks one candidate file under one root; symlinks are followed, but not out of the root.
Lookup Locate(const std::filesystem::path& root, std::string_view relative,
              std::string_view extension, std::filesystem::path& found) {
    std::error_code error;
    // The root is resolved like the candidate; a root that is itself a symlink would otherwise not
    // match the start of its own files.
    const std::filesystem::path resolvedRoot = Resolved(root, error);
    if (error) return Lookup::Missing;
    std::filesystem::path candidate = root / relative;
    // Appends the text without a separator: "Languages/en" becomes "Languages/en.json". An empty
    // extension changes nothing.
    candidate += extension;
    const std::filesystem::path resolved = Resolved(candidate, error);
    if (error) return Lookup::Missing;
    if (!IsInside(resolvedRoot, resolved)) return Lookup::Refused;
    if (!std::filesystem::is_regular_file(resolved, error)) return Lookup::Missing;
    found = resolved;
    return Lookup::Found;
}

// Tries each extension in each root, roots first; a refusal anywhere ends the search.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> extensions) {
    if (!IsPlainRelative(path)) {
        Refuse(path);
        return std::nullopt;
    }
    // Only the last segment counts: "maps/level.1" has the extension ".1" and is tried as it
    // stands.
    const bool hasExtension = std::filesystem::path(path).has_extension();
    const std::vector<std::filesystem::path> roots = Resources::Roots();
    // With roots A and B, LoadText tries A .json, A .txt, B .json, B .txt, so a .txt in an earlier
    // root wins over a .json in a later one.
    for (const std::filesystem::path& root : roots) {
        for (std::string_view extension : extensions) {
            std::filesystem::path found;
            switch (Locate(root, path, hasExtension ? std::string_view() : extension, found)) {
            case Lookup::Found: return found;
            case Lookup::Refused: Refuse(path); return std::nullopt;
            case Lookup::Missing: break;
            }
            // A path with its own extension names the same file on each pass, so one try per root
            // is enough.
            if (hasExtension) break;
        }
    }
    return std::nullopt;
}

} // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    RootsSlot() = std::move(roots);
}

void Resources::Reset() { RootsSlot().reset(); }

std::vector<std::filesystem::path> Resources::Roots() {
    std::optional<std::vector<std::filesystem::path>>& roots = RootsSlot();
    // The default is worked out once and kept; a later change of the environment variable shows
    // only after Reset.
    if (!roots) roots = std::vector<std::filesystem::path>{DefaultRoot()};
    return *roots;
}

std::filesystem::path Resources::DefaultRoot() {
    const char* configured = std::getenv("TORSIGRID_ASSETS");
    if (configured != nullptr && *configured != '\0') return configured;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the folder is taken relative to the working directory.
    if (error) return "assets";
    // Installed: bin/torsigrid beside share/torsigrid. A build folder: its own copy beside the program.
    const std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "torsigrid";
    if (std::filesystem::is_directory(installed, error)) return installed;
    return executable.parent_path() / "assets";
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::string_view extension) {
    return Find(path, {extension});
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = Find(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // A failed open sets failbit, which bad() does not report, so is_open is asked separately. An
    // empty file yields an empty string, not nullopt.
    if (!stream.is_open() || stream.bad()) {
        Log::Write("Resource could not be read: " + file->string());
        return std::nullopt;
    }
    return text;
}

} // namespace engine
