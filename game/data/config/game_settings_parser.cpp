/*
 * Reads the game settings document into GameData: the limits, costs and times of each age, the
 * evolve levels, the houses and the ad key. One lambda walks the document, and its helpers store a
 * field first and then check its shape, so that other code can index the lists by age, stage or
 * house id. Levels are checked against the houses stored here, so these settings have to be read
 * before them.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "game/data/config/config_fields.h"
#include "game/data/config/config_parsers.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

using GameConstant::MAX_AGE;

// A range test on the enum, so it holds only while the soldiers stay contiguous in UnitID.
static bool IsSoldier(UnitID unit) { return unit >= UnitID::MELEE_1 && unit <= UnitID::ARCHER_4; }

static void ReadConfig(ConfigReader& in, HouseData& house) {
    in.Required("id", house.id);
    in.Required("hp", house.hp, 1, LargestAmount);
    in.Optional("houseName", house.houseName);
    in.Required("unitIDs", house.unitIDs);
    in.Required("trainUnitTimes", house.trainUnitTimes, 0.1, 600);

    if (house.id == HouseData::CenterId) {
        in.Check(house.unitIDs == std::vector{UnitID::MINER}, "unitIDs", "MINER alone");
    } else {
        in.Check(house.unitIDs.size() == MAX_AGE && std::ranges::all_of(house.unitIDs, IsSoldier),
                 "unitIDs", "four soldiers, one for each age");
    }
    // With unitIDs already checked, this leaves one time for the centre and four for the other
    // houses.
    in.Check(house.trainUnitTimes.size() == house.unitIDs.size(), "trainUnitTimes",
             "one time for each of unitIDs");
}

namespace {

template <class Number>
void ReadPerAge(ConfigReader& in, std::string_view name, std::vector<Number>& list, double least) {
    // The bounds apply to the entries, not to the length, which the next check fixes at MAX_AGE.
    in.Required(name, list, least, LargestAmount);
    in.Check(list.size() == MAX_AGE, name, "four entries, for the ages 0 to 3");
}

void ReadHouses(ConfigReader& in, std::vector<HouseData>& houses) {
    in.Required("houseDatas", houses);
    // Comparing by position makes a house's index in the list equal to its id.
    in.Check(std::ranges::equal(houses, std::array{0, 1, 2}, {}, &HouseData::id), "houseDatas",
             "three houses with the ids 0, 1 and 2, in that order");
}

void ReadEvolveLevels(ConfigReader& in, std::vector<int>& levels) {
    constexpr int last = GameConstant::MaxUnitLevel(UnitID::MINER);
    in.Required("evolveLevel", levels, 1, last);
    // The size test comes first, so back() is not called on an empty list. The search looks for a
    // neighbour that fails to rise: 5, 10, 10, 20, 30 is refused at the pair of tens. Ending at
    // the top level lets GetEvolve find a stage for each valid level.
    in.Check(levels.size() == GameConstant::EvolveStages && levels.back() == last &&
                 std::ranges::adjacent_find(levels, std::greater_equal{}) == levels.end(),
             "evolveLevel", fmt::format("five rising levels, the last {}", last));
}

void ReadAdAppKey(ConfigReader& in, std::string& key) {
    in.Required("adAppKey", key);
    in.Check(key.size() == 8 && key.find_first_not_of("0123456789abcdef") == std::string::npos,
             "adAppKey", "8 lowercase hexadecimal digits");
}

}  // namespace

void ParseGameSettings(std::string_view text, std::string_view file, GameData& data) {
    ParseDocument(text, file, [&data](ConfigReader& in) {
        ReadPerAge(in, "limitPopulation", data.limitPopulation, 1);
        ReadPerAge(in, "limitMiner", data.limitMiner, 2);
        ReadPerAge(in, "upgradeAgeCosts", data.upgradeAgeCosts, 0);
        ReadPerAge(in, "upgradeAgeTimes", data.upgradeAgeTimes, 0.1);
        in.Optional("ratioSpeedAge", data.ratioSpeedAge, 0.1, 10);
        ReadEvolveLevels(in, data.evolveLevel);
        ReadHouses(in, data.houseDatas);
        ReadAdAppKey(in, data.adAppKey);
    });
}
