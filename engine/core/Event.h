#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An ordered multicast event. Each listener is an (owner, handler) pair compared by identity, so
// unsubscribing with the same pair removes exactly one entry. A raise calls the listeners as they
// stood when it began; a listener removed meanwhile is skipped, because its owner may be gone.
template <class... Args>
class Event {
public:
    struct WithNoOpListener {};

    Event() = default;
    // Static hubs start with one listener that does nothing, so raising never needs a test.
    explicit Event(WithNoOpListener) { Subscribe(&NoOp); }

    template <class T>
    void Subscribe(T* owner, void (T::*handler)(Args...)) {
        Add(owner, KeyOf(handler), [owner, handler](Args... args) { (owner->*handler)(args...); });
    }
    template <class T>
    void Unsubscribe(T* owner, void (T::*handler)(Args...)) {
        Remove(owner, KeyOf(handler));
    }
    void Subscribe(void (*handler)(Args...)) { Add(nullptr, KeyOf(handler), handler); }
    void Unsubscribe(void (*handler)(Args...)) { Remove(nullptr, KeyOf(handler)); }

    // For handlers that are not member functions: the caller names the pair by owner and tag.
    void Subscribe(const void* owner, int tag, std::function<void(Args...)> handler) {
        Add(owner, KeyOf(tag), std::move(handler));
    }
    void Unsubscribe(const void* owner, int tag) { Remove(owner, KeyOf(tag)); }

    void Raise(Args... args) {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (!listener->Removed) listener->Handler(args...);
        }
    }

    size_t ListenerCount() const { return _listeners.size(); }
    void Clear() {
        for (auto& l : _listeners) l->Removed = true;
        _listeners.clear();
    }

private:
    using Key = std::vector<unsigned char>;
    struct Listener {
        const void* Owner;
        Key HandlerKey;
        std::function<void(Args...)> Handler;
        bool Removed = false;
    };

    static void NoOp(Args...) {}

    template <class H>
    static Key KeyOf(const H& handler) {
        Key key(sizeof(H));
        std::memcpy(key.data(), &handler, sizeof(H));
        return key;
    }

    void Add(const void* owner, Key key, std::function<void(Args...)> handler) {
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(key), std::move(handler)}));
    }

    // Like a delegate's removal: the most recently added equal entry goes.
    void Remove(const void* owner, const Key& key) {
        for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
            if ((*it)->Owner == owner && (*it)->HandlerKey == key) {
                (*it)->Removed = true;
                _listeners.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine
