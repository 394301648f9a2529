/*
 * Sorts unit ids into classes and writes ages as Roman numerals, with a fallback for whatever
 * matches nothing.
 */
#include "game/data/game_utilities.h"

#include <array>

namespace GameUtilities {

UnitType GetUnitType(UnitID unitID) {
    // These range tests rely on the declaration order of `UnitID`.
    if (unitID >= UnitID::MELEE_1 && unitID <= UnitID::MELEE_4) return UnitType::MELEE;
    if (unitID >= UnitID::ARCHER_1 && unitID <= UnitID::ARCHER_4) return UnitType::ARCHER;
    if (unitID == UnitID::HERO_1 || unitID == UnitID::HERO_2) return UnitType::HERO;
    return UnitType::FARMER;
}

std::string_view ConvertAgeText(int age) {
    constexpr std::array<std::string_view, 4> numerals{"I", "II", "III", "IV"};
    return age >= 0 && age < std::ssize(numerals) ? numerals[age] : "";
}

}  // namespace GameUtilities
