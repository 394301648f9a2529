/*
 * Reads the presentation file into a PresentationConfig, in which art is still only a name, so
 * nothing is loaded here. The ReadConfig overloads fill the nested records and limit their
 * numbers. CheckLists then compares the finished lists with the game's units, houses and skills,
 * which is why the game settings have to be in GameData beforehand.
 */
#include <algorithm>
#include <functional>

#include "game/data/config/config_fields.h"
#include "game/data/config/presentation_config.h"
#include "game/data/game_data.h"

// Serves the two shared framings as well as a unit's own. Each field may be left out.
static void ReadConfig(ConfigReader& in, PresentationConfig::Framing& framing) {
    in.Optional("yaw", framing.yaw, -180, 180);
    in.Optional("pitch", framing.pitch, -89, 89);
    in.Optional("zoom", framing.zoom, 0.1, 10);
    in.Optional("focus", framing.focus, 0, 1);
}

// The first three fields go into the base record that HardData keeps, while the model and framing
// serve only to load the art.
static void ReadConfig(ConfigReader& in, PresentationConfig::Unit& unit) {
    in.Required("id", unit.base.id);
    in.Required("name", unit.base.unitName);
    in.Required("unlockStage", unit.base.unlockStage, 1, LargestAmount);
    in.Required("model", unit.model);
    in.Optional("portrait", unit.portrait);
}

static void ReadConfig(ConfigReader& in, PresentationConfig::House& house) {
    in.Required("id", house.id);
    in.Required("model", house.model);
}

static void ReadConfig(ConfigReader& in, PresentationConfig::Skill& skill) {
    in.Required("skillName", skill.skillName);
    in.Required("description", skill.description);
    in.Required("icon", skill.icon);
}

// Here hp runs from 0 to 1, whereas a house's own hp counts from 1 to a million.
static void ReadConfig(ConfigReader& in, TowerHpData& stage) {
    in.Required("towerState", stage.towerState);
    in.Required("hp", stage.hp, 0, 1);
}

// The comparisons go by position and length, so a missing, extra or swapped entry fails just as a
// wrong one does.
static void CheckLists(const ConfigReader& in, const PresentationConfig& config,
                       const GameData& data) {
    using std::ranges::equal;
    // LoadHardData appends units in this order, so its lists follow AllUnits.
    in.Check(equal(config.units, AllUnits, {}, [](const auto& unit) { return unit.base.id; }),
             "units", "the twelve units in order, MINER to HERO_3");
    // The two sides are different types, so each has its own projection to the id.
    in.Check(
        equal(config.houses, data.houseDatas, {}, &PresentationConfig::House::id, &HouseData::id),
        "houses", "the ids of the game's houses, in order");
    in.Check(equal(config.skills, std::array{SkillName::Arrow, SkillName::Spear}, {},
                   &PresentationConfig::Skill::skillName),
             "skills", "Arrow and Spear");
    // Equal neighbours pass: 0.8, 0.5, 0.5 is accepted, while 0.5, 0.8 is refused.
    in.Check(std::ranges::is_sorted(config.towerStages, std::greater{}, &TowerHpData::hp),
             "towerStages", "stages from the highest hp to the lowest");
}

PresentationConfig ParsePresentation(std::string_view text, std::string_view file,
                                     const GameData& data) {
    // The file name is kept so that LoadHardData can still report it when art is missing.
    PresentationConfig config{.file = std::string(file)};
    ParseDocument(text, file, [&](ConfigReader& in) {
        in.Required("units", config.units);
        in.Required("houses", config.houses);
        in.Required("skills", config.skills);
        in.Required("unitTypes", config.unitTypes);
        in.Required("towerStages", config.towerStages);
        in.Required("unitPortrait", config.unitPortrait);
        in.Required("housePortrait", config.housePortrait);
        in.Required("playerColor", config.playerColor);
        in.Required("enemyColor", config.enemyColor);
        in.Required("lockedTint", config.lockedTint);
        // Has to come last, since it looks at lists that the lines above fill.
        CheckLists(in, config, data);
    });
    return config;
}
