/*
 * Feeds the input to each configuration parser in turn; a refusal by `Error` is fine, anything
 * else escapes.
 */
#include <memory>

#include "engine/storage/resources.h"
#include "game/data/config/config_parsers.h"
#include "game/data/config/load_game_data.h"
#include "game/data/config/presentation_config.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "tools/fuzz/fuzz.h"

namespace {

const GameData& ShippedRules() {
    // Read once and kept, since later inputs need the same rules.
    static const auto rules = [] {
        auto data = std::make_unique<GameData>();
        ReadGameRules(Resources::ReadText, *data);
        return data;
    }();
    return *rules;
}

}  // namespace

void Fuzz(std::string_view input) {
    for (const auto parse : {ParseGameSettings, ParseShop, ParseRewards}) {
        // Fresh for each parser, so half-read data never reaches the next.
        GameData data;
        Accepts([&] { parse(input, "input", data); });
    }
    // The remainder keeps the level within 1 and `MaxLevel`.
    const int level = 1 + static_cast<int>(input.size() % GameConstant::MaxLevel);
    Accepts([&] { ParseLevel(input, "input", level, ShippedRules()); });
    Accepts([&] { ParsePresentation(input, "input", ShippedRules()); });
}
