#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"

namespace Utils {

/// "01H 02MIN" or "2MINS"; under a minute reads "01MIN". Whole days are dropped.
std::string TimeStringFromSeconds(std::int64_t seconds);
inline std::string CountDownTimeString(std::int64_t milliseconds) {
    return TimeStringFromSeconds(milliseconds / 1000);
}

/// The value of that name, whatever its letter case. Throws Error when there is none.
template <NamedEnum T>
T ParseEnum(std::string_view text) {
    if (const auto value = ValueNamed<T>(Trim(text))) return *value;
    throw Error("\"{}\" is no value of {}", text, FullTypeName(typeid(T)));
}

/// The same, but an unknown name gives the value 0.
template <NamedEnum T>
T ToEnum(std::string_view text, bool showWarning = false) {
    if (const auto value = ValueNamed<T>(Trim(text))) return *value;
    if (showWarning) {
        Log::Info(Format("[WARNING] Failed to part string \"{0}\" to enum {1}", text,
                         FullTypeName(typeid(T))));
    }
    return T{};
}

/// One value for each piece of the text, empty pieces included. Where `parser` throws, the value is
/// the default, and with `debug` the failure is logged.
template <class T, class Parser>
std::vector<T> ToList(std::string_view text, Parser parser, char delimiter, bool debug = false) {
    std::vector<T> values;
    for (const std::string& piece : Split(text, std::string_view(&delimiter, 1))) {
        try {
            values.push_back(parser(piece));
        } catch (const std::exception& failure) {
            if (debug) Log::Info(failure.what());
            values.emplace_back();
        }
    }
    return values;
}

template <class T, class Parser>
std::vector<T> ToArray(std::string_view text, Parser parser, char delimiter, bool debug = false) {
    return ToList<T>(text, parser, delimiter, debug);
}

/// `ToList` with its parser chosen: `ToListInt("1,x,3", ',')` gives 1, 0, 3.
template <class T, T (*Parser)(std::string_view)>
struct ListConverter {
    std::vector<T> operator()(std::string_view text, char delimiter, bool debug = false) const {
        return ToList<T>(text, Parser, delimiter, debug);
    }
};

inline constexpr ListConverter<int, Parse> ToListInt, ToArrayInt;
inline constexpr ListConverter<std::int64_t, Parse> ToListLong, ToArrayLong;
inline constexpr ListConverter<float, Parse> ToListFloat, ToArrayFloat;
inline constexpr ListConverter<double, Parse> ToListDouble, ToArrayDouble;

template <NamedEnum T>
inline constexpr ListConverter<T, ParseEnum<T>> ToListEnum;

template <NamedEnum T>
inline constexpr ListConverter<T, ParseEnum<T>> ToArrayEnum;

}  // namespace Utils
