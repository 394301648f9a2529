#pragma once

#include <cstddef>
#include <memory_resource>

inline namespace engine {

/// Memory that is kept for its next use instead of going back to the heap. Main thread only.
inline std::pmr::memory_resource& RecycledMemory() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

/// An allocator for containers that are built and dropped again and again during play.
template <class T>
struct Recycling {
    using value_type = T;

    Recycling() = default;
    template <class Other>
    Recycling(const Recycling<Other>& /*other*/) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(RecycledMemory().allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* memory, std::size_t count) {
        RecycledMemory().deallocate(memory, count * sizeof(T), alignof(T));
    }

    bool operator==(const Recycling&) const = default;
};

}  // namespace engine
