#pragma once

#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "game/data/identifiers.h"

namespace GameUtilities {

/// The unit's class. HERO_3, like the miner and NONE, counts as FARMER.
UnitType GetUnitType(UnitID unitID);

/// "I" to "IV" for the ages 0 to 3; empty for any other number.
std::string_view ConvertAgeText(int age);

/// The value of that name, whatever its letter case. Throws when there is none.
template <NamedEnum T>
T ParseEnum(std::string_view value) {
    if (const auto parsed = ValueNamed<T>(value)) return *parsed;
    throw Error("Requested value '{}' was not found.", value);
}

}  // namespace GameUtilities
