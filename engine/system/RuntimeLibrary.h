#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace engine::platform {

// Fills one entry of an owner's table in its resolver. The browser build links these libraries into
// the program, so there the entry is the function itself; elsewhere it is found in the opened file.
#ifdef __EMSCRIPTEN__
#define TORSIGRID_LIBRARY_FUNCTION(library, function, into) ((void)(library), (into) = &::function, true)
#else
#define TORSIGRID_LIBRARY_FUNCTION(library, function, into) (library).Find(#function, into)
#endif

// A shared library opened with dlopen instead of linked, with its functions looked up into the
// owner's table of typed pointers. Debian builds SDL's mixer and image libraries against every
// codec and sound server, and mapping those and running their constructors lies on the way to
// the first frame; opened here, the cost moves to the first need, or to a thread ahead of it.
// Never closed: the sound-server libraries some bring in do not unload cleanly. Safe to use from
// several threads. In the browser build nothing is opened: loading fills the table at once.
class RuntimeLibrary {
public:
    // Fills the owner's table through Find; false when a function is missing.
    using Resolver = bool (*)(RuntimeLibrary& library);

    RuntimeLibrary(std::string defaultFile, Resolver resolve);
    // Waits for a load still under way rather than ending the process in the middle of a dlopen.
    ~RuntimeLibrary();
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    // Begins opening the file on a thread; nothing when a load has begun or finished.
    void StartLoading(const char* file);
    // Whether a load begun by StartLoading is still running; never waits.
    bool Loading() const { return _loading.load(std::memory_order_acquire); }
    // Waits for the load, or opens the default file now when none was begun; false when the
    // library or one of its functions is missing, with the reason in Error().
    bool Available();
    const std::string& Error();
    // Whether the table is filled, without loading or waiting.
    bool Loaded() const { return _settled.load(std::memory_order_acquire) && _loaded; }
    // Waits for a load under way and forgets its outcome, so the next use opens the library again.
    void Reset();

    // For the resolver: the named function; false, with the reason in Error(), when it is missing.
    template <typename Function>
    bool Find(const char* name, Function& into) {
        into = reinterpret_cast<Function>(Symbol(name));
        return into != nullptr;
    }

private:
    void Load(const std::string& file);
    void* Symbol(const char* name);

    const std::string _defaultFile;
    const Resolver _resolve;
    std::mutex _mutex;
    std::thread _loader;
    std::atomic<bool> _loading = false;
    // Set once the outcome below may be read without the mutex: the load is done and joined.
    std::atomic<bool> _settled = false;
    // Written by whichever thread runs Load; read after it is joined or under the mutex.
    bool _finished = false;
    bool _loaded = false;
    void* _handle = nullptr;
    std::string _file;
    std::string _error;
};

} // namespace engine::platform
