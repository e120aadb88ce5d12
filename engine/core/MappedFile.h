#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// A file's bytes mapped read-only into memory: pages are read from the page cache as they are
// first touched, with no system call per read.
class MappedFile {
public:
    // Null when the file cannot be opened or mapped (an empty file among them).
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return _data; }
    size_t Size() const { return _size; }

private:
    MappedFile(void* data, size_t size) : _data(data), _size(size) {}

    void* _data;
    size_t _size;
};

} // namespace engine
