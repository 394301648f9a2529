/*
 * Hands each libFuzzer input to `Fuzz` with the log captured, then aborts on a logged failure, so
 * that one caught by the frame loop also counts as a crash.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "tools/fuzz/fuzz.h"

void Demand(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LogCapture log;
    Fuzz({reinterpret_cast<const char*>(data), size});
    for (const std::string& failure : log.Texts(LogLevel::Failure)) Demand(false, failure);
    return 0;
}
