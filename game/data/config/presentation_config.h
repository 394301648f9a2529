#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/portrait.h"
#include "game/data/hard_data.h"
#include "game/data/identifiers.h"

class GameData;

/// The presentation data as it is written, with its art given by name.
struct PresentationConfig {
    struct Framing : PortraitFraming {};

    struct Unit {
        UnitBaseData base;
        std::string model;  ///< Followed by "_" and the evolve stage.
        std::optional<Framing> portrait;
    };

    struct House {
        int id = 0;
        std::string model;  ///< Followed by "_" and the age.
    };

    struct Skill {
        SkillName skillName = SkillName::Arrow;
        std::string description;
        std::string icon;
    };

    std::string file;
    std::vector<Unit> units;
    std::vector<House> houses;
    std::vector<Skill> skills;
    std::array<std::string, 4> unitTypes;
    std::vector<TowerHpData> towerStages;
    Framing unitPortrait;
    Framing housePortrait;
    Color playerColor;
    Color enemyColor;
    Color lockedTint;
};

/// Reads the text of the presentation file, checking it against the houses that `data` holds.
PresentationConfig ParsePresentation(std::string_view text, std::string_view file,
                                     const GameData& data);

/// Loads the pictures and models that it names. Throws when one is missing.
HardData LoadHardData(const PresentationConfig& config);
