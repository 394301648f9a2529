/*
 * Reads memory figures from Linux's /proc and from glibc's allocator, and adjusts that allocator.
 */
#include "engine/base/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

inline namespace engine {

ProcessMemory ProcessMemory::Measure() {
    // In pages: the total, resident, shared, code, library and data sizes.
    std::size_t resident = 0, data = 0, skipped = 0;
    // If the file cannot be opened, the reads leave the zeros in place.
    std::ifstream("/proc/self/statm") >> skipped >> resident >> skipped >> skipped >> skipped >>
        data;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

    const auto heap = mallinfo2();
    // Blocks mapped on their own are not part of `uordblks`, so `hblkhd` is added.
    return {.allocated = heap.uordblks + heap.hblkhd,
            .unused = heap.fordblks,
            .resident = resident * pageSize,
            .data = data * pageSize};
}

void ProcessMemory::ReleaseUnused() { malloc_trim(0); }

void ProcessMemory::KeepLargeBlocksApart() {
    constexpr int Large = 1 << 20;
    // Setting this also stops glibc from raising the threshold by itself as large mapped blocks
    // are freed.
    mallopt(M_MMAP_THRESHOLD, Large);
    mallopt(M_TRIM_THRESHOLD, 2 * Large);
}

}  // namespace engine
