#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// The latest `Capacity` items, oldest first, in storage taken whole on the first Add: a log that
// nobody collects stays the same size from its first line on, instead of growing until it is full.
template <typename T, std::size_t Capacity>
class RecentItems {
public:
    void Add(T item) {
        if (_slots.empty()) _slots.resize(Capacity);
        _slots[(_first + _count) % Capacity] = std::move(item);
        if (_count < Capacity) {
            ++_count;
        } else {
            _first = (_first + 1) % Capacity;
        }
    }

    // Moves the items out, oldest first; the storage stays for the next ones.
    std::vector<T> Take() {
        std::vector<T> taken;
        taken.reserve(_count);
        for (std::size_t i = 0; i < _count; ++i) taken.push_back(std::move(_slots[(_first + i) % Capacity]));
        _first = 0;
        _count = 0;
        return taken;
    }

    // Gives the storage back too, as a fresh run starts.
    void Clear() {
        std::vector<T>().swap(_slots);
        _first = 0;
        _count = 0;
    }

    std::size_t Size() const { return _count; }

private:
    std::vector<T> _slots;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

} // namespace engine
