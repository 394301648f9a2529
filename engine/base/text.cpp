/*
 * Turns numbers into text and back, fills patterns and does small string work, all without regard
 * to the locale. FormatList walks a pattern and passes what stands between two braces to
 * FillPlaceholder, which picks the argument and has InForm write it. Placeholder indexes and form
 * digits are read with the same ParseIfValid that callers use, and ParseIfValid in turn checks
 * infinities and NaN against ToText, so writing and reading have to change together.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/error.h"

inline namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr int MaxFormDigits = 99;

// Bytes outside A to Z pass through unchanged, so UTF-8 sequences survive.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string GeneralText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0 and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

template <class T>
constexpr std::string_view Described() {
    // A bool is integral too, so it has to be tested first.
    if constexpr (std::same_as<T, bool>) return "True or False";
    return std::integral<T> ? "a whole number" : "a number";
}

std::string FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    const std::size_t colon = inside.find(':');
    // Without a colon, substr takes the whole text. Blanks around the index are allowed, but an
    // empty placeholder is an error.
    const std::optional<int> index = ParseIfValid<int>(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw Error("There is no argument for the placeholder {{{}}}", inside);
    }
    return At(arguments, *index).InForm(colon == inside.npos ? "" : inside.substr(colon + 1));
}

}  // namespace

// A float widened to a double shows digits it never had: 0.1f becomes 0.10000000149, and seven
// digits bring back "0.1".
std::string ToText(float value) { return GeneralText(value, 7); }

std::string ToText(double value) { return GeneralText(value, 15); }

std::string ToFixedText(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    // Rounded beforehand, because fmt would send an exact half to the even side.
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals gives 12.5, then 13, then "0.13", where fmt alone would write
    // "0.12". From 1e15 on, scaling would cost more precision than it gains, so the value is left
    // as it is.
    if (std::abs(value * scale) < 1e15) value = std::round(value * scale) / scale;
    // Rounding -0.4 to no decimals gives negative zero, which would print as "-0".
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::string ToPaddedText(std::int64_t value, int digits) {
    // The width counts the minus sign, so it gets one more place: -5 with two digits becomes
    // "-05".
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

std::string FormatArgument::InForm(std::string_view form) const {
    const auto write = [form]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (!form.empty()) {
                // A form without digits, such as "D", fails to parse, becomes -1 and ends in the
                // error below.
                const int digits = ParseIfValid<int>(form.substr(1)).value_or(-1);
                const char kind = digits >= 0 && digits <= MaxFormDigits ? Upper(form[0]) : '?';
                if (kind == 'F') return ToFixedText(static_cast<double>(held), digits);
                // "D" is for whole numbers only, while "F" takes any number: 3 in "F1" is "3.0".
                // Text arguments ignore the form altogether.
                if constexpr (std::integral<T>) {
                    if (kind == 'D') return ToPaddedText(held, digits);
                }
                throw Error("\"{}\" is not a form for the number {}", form, ToText(held));
            }
        }
        return ToText(held);
    };
    return std::visit(write, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            // A doubled brace yields one, and the extra step skips its second half.
            text += c;
        } else if (pattern.substr(at + 1).starts_with(c)) {
            text += pattern[++at];
        } else {
            // A single closing brace has no partner to look for, so it goes straight to the error.
            const std::size_t end = c == '{' ? pattern.find('}', at) : pattern.npos;
            if (end == pattern.npos) throw Error("Unmatched brace in \"{}\"", pattern);
            text += FillPlaceholder(pattern.substr(at + 1, end - at - 1), arguments);
            // The loop's own step then moves past the closing brace.
            at = end;
        }
    }
    return text;
}

template <Parsable T>
std::optional<T> ParseIfValid(std::string_view text) {
    text = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        return std::nullopt;
    } else {
        T value{};
        // from_chars does not accept a leading plus, so it is skipped here. "+-5" keeps its plus
        // and is therefore refused.
        const bool plus = text.starts_with('+') && !text.starts_with("+-");
        const char* end = text.data() + text.size();
        const auto [stop, problem] = std::from_chars(text.data() + (plus ? 1 : 0), end, value);
        // Stopping early means there was something after the number, as in "12px"; a number too
        // large for its type is reported as a problem.
        if (problem != std::errc() || stop != end) return std::nullopt;
        // from_chars also knows "inf" and "nan"; only the spellings that ToText writes count.
        if (!std::isfinite(value) && text != ToText(value)) return std::nullopt;
        return value;
    }
}

template <Parsable T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = ParseIfValid<T>(text)) return *value;
    throw Error("expected {}, found \"{}\"", Described<T>(), text);
}

// The template bodies are only in this file, so each type that Parsable admits needs its
// instantiation here.
template std::optional<bool> ParseIfValid(std::string_view);
template std::optional<int> ParseIfValid(std::string_view);
template std::optional<std::int64_t> ParseIfValid(std::string_view);
template std::optional<float> ParseIfValid(std::string_view);
template std::optional<double> ParseIfValid(std::string_view);
template bool Parse(std::string_view);
template int Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // Text of nothing but blanks ends here, so the search from the back below always finds
    // something.
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyPieces empty) {
    std::vector<std::string> pieces;
    // With Keep there is one piece more than there are separators: "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece. Drop can return no pieces at all.
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view with) {
    std::string result;
    // An empty search text would match at the front forever, so it leaves the text as it is.
    while (!sought.empty()) {
        const std::size_t at = text.find(sought);
        if (at == text.npos) break;
        result.append(text.substr(0, at)).append(with);
        // Replaced text is not searched again: "aaa" with "aa" turned into "a" gives "aa".
        text.remove_prefix(at + sought.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, {}, Lower, Lower);
}

}  // namespace engine
