#pragma once

#include <iterator>

#include <fmt/format.h>

#include "engine/base/log.h"

inline namespace engine {
namespace Log {

/// Puts the line together on the stack, so that it may be written in the middle of play.
template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
          const Rest&... rest) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), pattern, first, rest...);
    Info({line.data(), line.size()});
}

}  // namespace Log
}  // namespace engine
