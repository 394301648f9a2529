#pragma once

#include <cstddef>

inline namespace engine {

/// The memory of this process, in bytes. A figure that the system withholds is 0.
struct ProcessMemory {
    std::size_t allocated = 0;  ///< Handed out by the allocator.
    std::size_t unused = 0;     ///< Held by the allocator for later.
    std::size_t resident = 0;   ///< In physical memory, code included.
    std::size_t data = 0;       ///< The address space of the heap and the stacks.

    static ProcessMemory Measure();

    /// Has the allocator give back to the system what it can.
    static void ReleaseUnused();

    /// From now on a large block goes back to the system when it is freed. Otherwise the pixels of
    /// pictures that have long been uploaded stay resident as holes in the heap.
    static void KeepLargeBlocksApart();
};

}  // namespace engine
