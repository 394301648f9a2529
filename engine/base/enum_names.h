#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

inline namespace engine {

/// One row of a name table. An enumeration gets its names from a function beside it:
///
///     constexpr auto NamesOf(Side) {
///         return std::to_array<EnumName<Side>>({{Side::Left, "Left"}, {Side::Right, "Right"}});
///     }
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { NamesOf(E{}); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const EnumName<E>& row : NamesOf(value)) {
        if (row.value == value) return std::string(row.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// The value of that name, whatever its letter case.
template <NamedEnum E>
std::optional<E> ValueNamed(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (const EnumName<E>& row : NamesOf(E{})) {
        if (std::ranges::equal(row.name, name, {}, lower, lower)) return row.value;
    }
    return std::nullopt;
}

}  // namespace engine
