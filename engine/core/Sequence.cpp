/*
 * Passes control between nested sequences and records what a suspended one waits for. Awaiting a
 * sequence makes it the root's leaf and runs it at once; when it ends, its parent becomes the leaf
 * and continues. The wait types store their condition on the root, where the scheduler checks it
 * before resuming the leaf.
 */
#include "engine/core/Sequence.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Writes to the root's promise even from a nested sequence, because the scheduler reads only that
// one. The stored frame number keeps frame, time and predicate waits from ending in the frame they
// began.
void Suspend(Sequence::Handle self, WaitCondition::Kind kind, double deadline = 0.0,
             const std::function<bool()>* predicate = nullptr) {
    auto& root = *self.promise().Root;
    root.Wait = WaitCondition{kind, Time::FrameCount(), deadline, predicate};
}
} // namespace

coro::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    if (promise.Parent) {
        promise.Root->Leaf = Handle::from_address(promise.Parent.address());
        return promise.Parent;
    }
    // A root has no parent: it stays suspended at its end, so done() turns true and the scheduler
    // can destroy it.
    return coro::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    // Nothing may cross the frame loop: log and let the sequence end.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(std::string("Sequence stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Write("Sequence stopped by an exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (_handle) _handle.destroy();
}

coro::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    auto& child = _handle.promise();
    // Copying the parent's root, not the parent, gives every nesting depth the same root.
    child.Root = parent.promise().Root;
    child.Parent = parent;
    child.Root->Leaf = _handle;
    return _handle;
}

void WaitFrame::await_suspend(Sequence::Handle self) const noexcept {
    Suspend(self, WaitCondition::Kind::NextFrame);
}

void WaitSeconds::await_suspend(Sequence::Handle self) const noexcept {
    Suspend(self, WaitCondition::Kind::GameSeconds, Time::GameTime() + Seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle self) const noexcept {
    Suspend(self, WaitCondition::Kind::RealSeconds, Time::RealTime() + Seconds);
}

void WaitEndOfFrame::await_suspend(Sequence::Handle self) const noexcept {
    Suspend(self, WaitCondition::Kind::EndOfFrame);
}

void WaitUntil::await_suspend(Sequence::Handle self) const noexcept {
    // Points at the caller's function object, not a copy.
    Suspend(self, WaitCondition::Kind::Until, 0.0, &Predicate);
}

} // namespace engine
