#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"

inline namespace engine {

/// An enumeration value, kept by name so that renumbering cannot change a save's meaning.
struct SavedName {
    std::string text;
    bool operator==(const SavedName&) const = default;
};

/// A record or a list, as JSON.
struct SavedRecord {
    std::string text;
    bool operator==(const SavedRecord&) const = default;
};

/// What one key of a save holds.
using SaveValue =
    std::variant<bool, std::int64_t, double, std::string, Moment, SavedName, SavedRecord>;

/// The word for the value's type, in the save file and in messages.
std::string_view TypeWord(const SaveValue& value);

}  // namespace engine
