/*
 * Fills a temporary file beside the target and renames it into place, so a reader opening the
 * target finds either the old content or the new. The first failing step decides the message and
 * skips the later ones, except closing and removing the temporary file.
 */
#include "engine/core/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so call it straight after the failing step, before another call can change it.
std::string Failed(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Writes every byte, going on after a short write.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before anything was written; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& target, std::string_view bytes,
                                                   Durability durability) {
    const std::string name = target.string();
    // System calls take the name up to its first NUL and would act on a different, shorter path.
    if (name.find('\0') != std::string::npos) return "the name holds a NUL";
    if (!target.has_filename()) return "the name ends in a folder";
    struct stat existing{};
    // lstat looks at a symbolic link itself, not at what it points to. A missing target is fine.
    if (::lstat(name.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) return "it is not a regular file";
    } else if (errno != ENOENT) {
        return Failed("cannot look at it");
    }

    // The process id and counter keep names apart between processes and between calls in one
    // process; O_EXCL refuses a name that still exists.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string temporary = (folder / ("." + target.filename().string() + ".tmp-" +
                                             std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                                      .string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Failed("cannot create a file beside it");
    std::optional<std::string> failure;
    if (!WriteAll(fd, bytes)) failure = Failed("cannot write");
    else if (durability == Durability::Synced && ::fsync(fd) != 0) failure = Failed("cannot sync");
    if (::close(fd) != 0 && !failure) failure = Failed("cannot close");
    if (!failure && ::rename(temporary.c_str(), name.c_str()) != 0) failure = Failed("cannot rename into place");
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

} // namespace engine
