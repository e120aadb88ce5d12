/*
 * Maps a non-empty regular file read-only and ties the mapping's life to the object that Open
 * returns.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status{};
    void* data = MAP_FAILED;
    // An st_size of 0 would make mmap fail, so an empty file skips the call and leaves MAP_FAILED
    // in place.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        data = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping keeps the file's pages reachable without the descriptor.
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(data, static_cast<size_t>(status.st_size)));
}

MappedFile::~MappedFile() { ::munmap(_data, _size); }

} // namespace engine
