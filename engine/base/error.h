#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

inline namespace engine {

/// A defined failure. One that reaches the frame loop is logged and ends that step only.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(
              fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Thrown by operations that a class declares but does not offer.
class NotImplemented : public Error {
public:
    NotImplemented() : Error("The method or operation is not implemented.") {}
};

[[noreturn]] void ThrowOutOfRange(std::ptrdiff_t index, std::ptrdiff_t size);

/// The element at an index, which may be an enumeration value. Throws outside the list.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
    const auto position = static_cast<std::ptrdiff_t>(index);
    if (position < 0 || position >= std::ssize(list)) ThrowOutOfRange(position, std::ssize(list));
    return list[static_cast<std::size_t>(position)];
}

}  // namespace engine
