#pragma once

#include <memory>

namespace engine {

// Base of everything that lives in a scene and can be destroyed while others still point at it.
// Holders keep a Ref<T>, which reads null from the moment of destruction on.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return !_alive; }

protected:
    void MarkDestroyed() { _alive.reset(); }

private:
    template <class T> friend class Ref;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

// A non-owning handle to a scene object or component that knows when its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _alive = static_cast<const Object*>(target)->_alive;
    }

    T* Get() const { return _alive.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const bool> _alive;
};

} // namespace engine
