#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/enum_names.h"

// Text as en-US writes and reads it, whatever the device's language.

inline namespace engine {

/// "True" or "False".
template <std::same_as<bool> Flag>
std::string ToText(Flag value) {
    return value ? "True" : "False";
}

template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
std::string ToText(Integer value) {
    return std::to_string(value);
}

/// Up to 7 significant digits (15 for a double), without trailing zeros: "0.3", "12", "1E+07".
std::string ToText(float value);
std::string ToText(double value);

inline std::string ToText(std::string_view text) { return std::string(text); }

template <NamedEnum E>
std::string ToText(E value) {
    return NameOf(value);
}

/// The "F0", "F1"... forms: that many decimals, halves rounded away from zero, and never "-0".
std::string ToFixedText(double value, int decimals = 0);

/// The "D2", "D3"... forms: leading zeros up to that many digits.
std::string ToPaddedText(std::int64_t value, int digits);

/// One value handed to Format.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& argument) {
        if constexpr (std::floating_point<T>) {
            value = argument;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            value = static_cast<std::int64_t>(argument);
        } else {
            value = ToText(argument);
        }
    }

    /// The value in a form such as "D2" or "F1", or in its default form if that is empty.
    std::string InForm(std::string_view form) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills each {0}, {1:D2} or {2:F1} with that argument's text; {{ and }} stand for braces. The
/// pattern may come from data. Throws Error if it is malformed or names a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern,
                      std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

template <class T>
concept Parsable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                   std::same_as<T, float> || std::same_as<T, double>;

/// Reads a text that is one value and nothing else, blanks around it aside. A number must fit
/// its type; a bool is "true" or "false" in any letter case.
template <Parsable T>
std::optional<T> ParseIfValid(std::string_view text);

/// Like ParseIfValid, but throws an Error that quotes the text.
template <Parsable T>
T Parse(std::string_view text);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

enum class EmptyPieces { Keep, Drop };

/// Cuts the text at each of the separator characters.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyPieces empty = EmptyPieces::Keep);

std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view with);

/// These three know the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view first, std::string_view second);

}  // namespace engine
