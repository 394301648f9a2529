#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

inline namespace engine {

/// Memory that is kept for its next use instead of going back to the heap. Main thread only.
inline std::pmr::memory_resource& RecycledMemory() {
    // Never destroyed, since other statics may give memory back as the program ends.
    static auto* pool = std::make_unique<std::pmr::unsynchronized_pool_resource>().release();
    return *pool;
}

/// An allocator for containers that are built and dropped again and again during play.
template <class T>
struct Recycling {
    using value_type = T;

    Recycling() = default;
    template <class Other>
    Recycling(const Recycling<Other>& /*other*/) {}

    // NOLINTBEGIN(bugprone-sizeof-expression): T may well be a pointer.
    T* allocate(std::size_t count) {
        return static_cast<T*>(RecycledMemory().allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* memory, std::size_t count) {
        RecycledMemory().deallocate(static_cast<void*>(memory), count * sizeof(T), alignof(T));
    }
    // NOLINTEND(bugprone-sizeof-expression)

    bool operator==(const Recycling&) const = default;
};

template <class T>
using RecycledVector = std::vector<T, Recycling<T>>;

}  // namespace engine
