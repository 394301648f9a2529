/*
 * Turns one level file into a LevelData and checks it against its own number and the houses in
 * GameData. The steps depend on each other: the start values give the highest age and the battle
 * time, the computer's units give the levels that bookings need, and the timelines are checked
 * against both. The ReadConfig overloads handle the nested records, while the helpers below them
 * handle the fields of the level itself.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "game/data/config/config_fields.h"
#include "game/data/config/config_parsers.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

// The pair fills both fields at once: {"MELEE_1": 3} books three of MELEE_1.
static void ReadConfig(ConfigReader& in, Rate& rate) {
    std::tie(rate.unitId, rate.numOfUnit) = ReadNamedCount<UnitID>(in);
}

// A booking list is written as a bare array, with no field name around it, so the whole value is
// read as the vector.
static void ReadConfig(ConfigReader& in, LevelRate& rate) {
    rate.rateList = in.As<std::vector<Rate>>();
    if (rate.rateList.empty()) in.Fail("at least one booking");
}

// Only the type and the priority must be given, since the other fields matter to some actions and
// not to others.
static void ReadConfig(ConfigReader& in, ActionData& action) {
    in.Required("actionType", action.actionType);
    in.Required("actionPriority", action.actionPriority);
    in.Optional("amount", action.amount, 0, LargestAmount);
    in.Optional("timeEnds", action.timeEnds, 0, LargestAmount);
    in.Optional("limitType", action.limitType);
    in.Optional("maxUnit", action.maxUnit, 0, LargestAmount);
}

namespace {

/// Each side of the battlefield has this many points for starting miners.
constexpr int MostStartingMiners = 6;

/// The level whose tutorial hands the player the first hero.
constexpr int FirstHeroLevel = 4;

bool HasTutorialScript(int number) {
    return number == 1 || number == 2 || number == FirstHeroLevel;
}

// Gives a useful answer only after ReadComputerUnits has filled the list.
bool Fields(const LevelData& level, UnitID unit) {
    return std::ranges::count(level.npcBattleUnitData, unit, &IDValuePair::id) > 0;
}

// The game settings admit only the miner and soldiers to houses, so a hero is never found here.
bool IsTrained(const GameData& data, UnitID unit) {
    return std::ranges::any_of(data.houseDatas, [unit](const HouseData& house) {
        return std::ranges::count(house.unitIDs, unit) > 0;
    });
}

void ReadStart(ConfigReader& in, LevelData& level) {
    in.Optional("battleTime", level.battleTime, 1, 3600);
    in.Optional("rushTime", level.rushTime, 0, 3600);
    // Has to be read before the two start ages, because it is their upper bound: with a maxAge of
    // 1, a start age of 2 is refused.
    in.Optional("maxAge", level.maxAge, 0, GameConstant::MAX_AGE - 1);
    in.Optional("playerStartAge", level.playerStartAge, 0, level.maxAge);
    in.Optional("npcStartAge", level.npcStartAge, 0, level.maxAge);
    in.Optional("beginPlayerCitizen", level.beginPlayerCitizen, 0, MostStartingMiners);
    in.Optional("beginNPCCitizen", level.beginNPCCitizen, 0, MostStartingMiners);
    in.Optional("beginPlayerGold", level.beginPlayerGold, 0, LargestAmount);
    in.Optional("beginNpcGold", level.beginNpcGold, 0, LargestAmount);
}

void ReadPlayerSide(ConfigReader& in, int number, LevelData& level) {
    in.Optional("isTutorial", level.isTutorial);
    // Testing for equality refuses both a script flag on level 3 and a false one on level 4.
    in.Check(level.isTutorial == HasTutorialScript(number), "isTutorial",
             "true on exactly the levels 1, 2 and 4");

    // The player has a row for the chosen hero alone, and none is chosen before the first is won.
    const UnitID hero = number < FirstHeroLevel ? UnitID::NONE : UnitID::HERO_1;
    // This is the starting value; the field can be written again while the game runs.
    in.Optional("playerHeroId", level.playerHeroId);
    in.Check(level.playerHeroId == hero, "playerHeroId", NameOf(hero));
}

void ReadComputerUnits(ConfigReader& in, LevelData& level) {
    in.Optional("npcHeroId", level.npcHeroId);
    const bool hasHero = level.npcHeroId != UnitID::NONE;
    in.Check(!hasHero || IsHeroId(level.npcHeroId), "npcHeroId", "a hero or NONE");

    constexpr std::string_view name = "npcBattleUnitData";
    // The map sorts by UnitID, so npcBattleUnitData ends up in enum order whatever the order in
    // the file, with one entry for each unit.
    for (const auto [unit, index] : in.Get<std::map<UnitID, int>>(name)) {
        // The limit depends on the unit: a soldier may have level 30, but a hero at level 7 is
        // refused.
        const int highest = GameConstant::MaxUnitLevel(unit);
        in.Check(unit != UnitID::NONE && index >= 1 && index <= highest,
                 fmt::format("{}.{}", name, NameOf(unit)),
                 fmt::format("a unit with a level from 1 to {}", highest));
        level.npcBattleUnitData.push_back({unit, index});
    }
    // These two look at the finished list, so they have to follow the loop. The miner is needed in
    // every level, the hero only when the level names one.
    in.Check(Fields(level, UnitID::MINER), name, "a level for MINER");
    in.Check(!hasHero || Fields(level, level.npcHeroId), name,
             "a level for " + NameOf(level.npcHeroId));
}

std::vector<LevelRate> ReadBookings(ConfigReader& in, const LevelData& level,
                                    const GameData& data) {
    const auto rates = in.Get<std::vector<LevelRate>>("levelRates");
    // The lists are indexed by age, so a maxAge of 2 needs at least three of them. Extra lists are
    // accepted, but their bookings are checked as well.
    in.Check(std::ssize(rates) > level.maxAge, "levelRates",
             fmt::format("a booking list for each age from 0 to {}", level.maxAge));
    for (std::size_t age = 0; age < rates.size(); ++age) {
        for (std::size_t i = 0; i < rates[age].rateList.size(); ++i) {
            const UnitID unit = rates[age].rateList[i].unitId;
            // A booking needs a house to train the unit and a level to train it at. The path names
            // the exact entry, such as levelRates[1][0] for the first booking of age 1.
            in.Check(IsTrained(data, unit) && Fields(level, unit),
                     fmt::format("levelRates[{}][{}]", age, i),
                     "a unit that a house trains and npcBattleUnitData lists");
        }
    }
    return rates;
}

void ReadTimelines(ConfigReader& in, LevelData& level, const GameData& data) {
    in.Optional("upgradeTimeLine", level.upgradeTimeLine, 0, LargestAmount);
    in.Required("actionTimeLine", level.actionTimeLine);

    // The last row's order is never given, so it must last out the battle.
    auto& rows = level.actionTimeLine;
    // The test for an empty list guards back() here and front() below. The end must lie strictly
    // after the battle: with a battleTime of 300, a last row that ends at 300 is refused.
    in.Check(!rows.empty() && rows.back().actionPriority == ActionPriority::TIME &&
                 rows.back().timeEnds > level.battleTime,
             "actionTimeLine", "a last row of priority TIME that ends after battleTime");
    // The bookings are a field of the level but are kept in the first row. They are stored after
    // actionTimeLine has been read, since reading it fills the rows.
    rows.front().levelRates = ReadBookings(in, level, data);
}

}  // namespace

LevelData ParseLevel(std::string_view text, std::string_view file, int number,
                     const GameData& data) {
    LevelData level;
    ParseDocument(text, file, [&](ConfigReader& in) {
        ReadStart(in, level);
        ReadPlayerSide(in, number, level);
        ReadComputerUnits(in, level);
        ReadTimelines(in, level, data);
    });
    return level;
}
