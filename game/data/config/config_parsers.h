#pragma once

#include <string_view>

#include "game/data/records/level_data.h"

class GameData;

// Each reads the text of one file. A flaw throws an Error that gives `file`, the field and what
// was expected.

/// The per-age limits and costs, the houses and the evolve thresholds.
void ParseGameSettings(std::string_view text, std::string_view file, GameData& data);

/// The shop's packages and the chests' contents.
void ParseShop(std::string_view text, std::string_view file, GameData& data);

/// The slot machine's prizes.
void ParseRewards(std::string_view text, std::string_view file, GameData& data);

/// Level `number`, checked against the game settings that `data` already holds.
LevelData ParseLevel(std::string_view text, std::string_view file, int number,
                     const GameData& data);
