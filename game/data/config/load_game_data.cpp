/*
 * Runs the parsers in the order in which they depend on each other and gathers their results in
 * one GameData. The rules come first and need only text, so they can be read from any source. The
 * shipped art follows, because its configuration is checked against the houses and the slot
 * machine's pictures come from it.
 */
#include "game/data/config/load_game_data.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/storage/resources.h"
#include "game/data/config/config_parsers.h"
#include "game/data/config/presentation_config.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace {

// The text has to be fetched before the name is moved into the result.
TableText TextOf(const ConfigSource& source, std::string file) {
    std::string text = source(file);
    return {std::move(file), std::move(text)};
}

void ReadTables(const ConfigSource& source, GameData& data) {
    // The lowercase name gives the path, so MINER is read from tables/units/miner.csv.
    for (const UnitID unit : AllUnits) {
        data.talentTreeData.textAssets[UnitIndex(unit)] =
            TextOf(source, fmt::format("tables/units/{}.csv", ToLower(NameOf(unit))));
    }
    // Called once every unit's text is in its slot.
    data.talentTreeData.OnInitData();

    data.dataReader = {.itemGoldAsset = TextOf(source, "tables/upgrade_gold.csv"),
                       .itemCardAsset = TextOf(source, "tables/upgrade_cards.csv")};
    data.dataReader.Check();
}

void ReadLevels(const ConfigSource& source, GameData& data) {
    // Both lists are built by appending, so without clearing them a second load would leave the
    // old levels in front and break the rule that element n - 1 is level n.
    data.levelDataList.clear();
    data.landDatas.clear();
    for (int level = 1; level <= GameConstant::MaxLevel; ++level) {
        const std::string file = fmt::format("config/levels/{:02}.json", level);
        data.levelDataList.push_back(ParseLevel(source(file), file, level, data));
        data.landDatas.push_back(LandData::Unplayed(level));
    }
}

}  // namespace

void ReadGameRules(const ConfigSource& source, GameData& data) {
    const auto read = [&](std::string_view file, auto parse) { parse(source(file), file, data); };
    ReadTables(source, data);
    read("config/game.json", ParseGameSettings);
    read("config/shop.json", ParseShop);
    read("config/rewards.json", ParseRewards);
    // Comes after game.json, whose houses decide which units a level may book.
    ReadLevels(source, data);
}

void LoadGameData() {
    GameData& data = GameData::Current();
    ReadGameRules(Resources::ReadText, data);

    constexpr std::string_view file = "config/presentation.json";
    data.hardData = LoadHardData(ParsePresentation(Resources::ReadText(file), file, data));
    // The reels were read without pictures, and these exist only once hardData is set. The first
    // reel holds gold ranges and needs none.
    for (auto* reel : {&data.spinData.spinItems_2, &data.spinData.spinItems_3}) {
        for (SpinItem& prize : *reel) prize.sprite = data.hardData.GetUnitAvatar(prize.unitID, 0);
    }
}
