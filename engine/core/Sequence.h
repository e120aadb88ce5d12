#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The browser build's C++ library still keeps the coroutine types in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine { namespace coro = std; }
#else
#include <experimental/coroutine>
// Its compiler warns at every coroutine that the types will leave std::experimental; here they are
// still there.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace engine { namespace coro = std::experimental; }
#endif

namespace engine {

// What a suspended sequence waits for. The scheduler checks it once per frame phase.
struct WaitCondition {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
    Kind What = Kind::None;
    int64_t SuspendedFrame = 0;
    double Deadline = 0.0;
    const std::function<bool()>* Predicate = nullptr;
};

// A timed sequence: a coroutine owned by a component and resumed by the scene's scheduler.
//   Sequence Blink() { co_await WaitSeconds{0.5f}; ... }
// Another sequence may be awaited from inside one; name it in a local first (g++ 12 frees
// temporaries with destructors inside co_await twice):  auto inner = Fade(); co_await inner;
class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        WaitCondition Wait;
        promise_type* Root = this;
        Handle Leaf;               // on the root: the innermost sequence now running
        coro::coroutine_handle<> Parent;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle handle) : _handle(handle) {}
    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a nested sequence runs it in place until it finishes.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

// Resumes in the next frame's sequence phase.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed (stands still while the time scale is 0).
struct WaitSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the frame has been drawn.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first sequence phase in which the predicate holds. The predicate must outlive
// the wait: keep it in a named local of the sequence.
struct WaitUntil {
    const std::function<bool()>& Predicate;
    bool await_ready() const { return Predicate(); }
    void await_suspend(Sequence::Handle self) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
