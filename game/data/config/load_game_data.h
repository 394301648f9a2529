#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameData;

/// Gives the text of a configuration file, such as "config/game.json". Throws when there is none.
using ConfigSource = std::function<std::string(std::string_view file)>;

/// Reads and checks everything that the rules need: tables, limits, levels, shop and rewards. It
/// needs no engine and loads no art. The first flaw throws, naming the file and the field.
void ReadGameRules(const ConfigSource& source, GameData& data);

/// Fills `GameData::Current()` from the shipped assets, pictures and models included.
void LoadGameData();
