/*
 * Loads a library once, on a loader thread or in the first caller that needs it, and keeps the
 * outcome for later readers. Available joins the loader under the mutex before reading what Load
 * wrote, then sets _settled so that later calls skip the lock.
 */
#include "engine/system/RuntimeLibrary.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

namespace engine::platform {

RuntimeLibrary::RuntimeLibrary(std::string defaultFile, Resolver resolve)
    : _defaultFile(std::move(defaultFile)), _resolve(resolve) {}

RuntimeLibrary::~RuntimeLibrary() {
    if (_loader.joinable()) _loader.join();
}

void RuntimeLibrary::StartLoading(const char* file) {
    const std::lock_guard lock(_mutex);
    // A loader not yet joined may still be writing _finished: it is read only once there is none.
    if (_loader.joinable() || _finished) return;
    // Set before the thread exists, so Loading() cannot report false while the thread is still
    // starting.
    _loading.store(true, std::memory_order_release);
    try {
        _loader = std::thread([this, file = std::string(file)] {
            Load(file);
            _loading.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the load runs here rather than failing the caller's frame.
        Load(file);
        _loading.store(false, std::memory_order_release);
    }
}

bool RuntimeLibrary::Available() {
    if (_settled.load(std::memory_order_acquire)) return _loaded;
    const std::lock_guard lock(_mutex);
    if (_loader.joinable()) _loader.join();
    if (!_finished) Load(_defaultFile);
    // Pairs with the acquiring read above: a thread that sees true also sees the outcome and the
    // table Load filled.
    _settled.store(true, std::memory_order_release);
    return _loaded;
}

const std::string& RuntimeLibrary::Error() {
    Available();
    return _error;
}

void RuntimeLibrary::Reset() {
    const std::lock_guard lock(_mutex);
    if (_loader.joinable()) _loader.join();
    _settled.store(false, std::memory_order_release);
    _finished = false;
    _loaded = false;
    // Dropped without dlclose, so the library stays mapped and pointers already taken from it
    // remain valid.
    _handle = nullptr;
    _file.clear();
    _error.clear();
}

void RuntimeLibrary::Load(const std::string& file) {
    _file = file;
#ifdef __EMSCRIPTEN__
    _loaded = _resolve(*this);
#else
    // RTLD_NOW reports unresolved functions here rather than at their first call.
    _handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* reason = dlerror();
        _error = reason ? reason : file + " cannot be opened";
    } else {
        _loaded = _resolve(*this);
    }
#endif
    _finished = true;
}

void* RuntimeLibrary::Symbol(const char* name) {
    void* symbol = dlsym(_handle, name);
    if (!symbol) _error = std::string("no ") + name + " in " + _file;
    return symbol;
}

} // namespace engine::platform
