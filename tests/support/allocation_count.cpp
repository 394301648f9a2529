/*
 * Counts the allocations of each thread, through a replaced operator new or, under a sanitizer,
 * through its malloc hook.
 */
#include "tests/support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocations = 0;
}

std::int64_t AllocationCount() { return allocations; }

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer has its own operator new, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {  // NOLINT
    ++allocations;
}

#else

// The array forms of new call these by default, so they are counted as well.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto unit = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 40 bytes at 32 become 71 / 32 * 32 =
    // 64.
    if (void* memory = std::aligned_alloc(unit, (size + unit - 1) / unit * unit)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
