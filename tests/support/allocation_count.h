#pragma once

#include <cstdint>

/// How many times this thread has allocated. Take the difference around the work to be measured.
std::int64_t AllocationCount();
