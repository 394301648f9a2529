/*
 * Reads the slot machine's three reels into SpinData: gold ranges for each level, then two reels
 * of unit cards. The card prizes get no picture here; LoadGameData adds it once the unit portraits
 * exist.
 */
#include <algorithm>
#include <array>

#include "game/data/config/config_fields.h"
#include "game/data/config/config_parsers.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

static void ReadConfig(ConfigReader& in, GoldRange& range) {
    const auto [lowest, bound] = in.As<std::array<int, 2>>();
    // Equal values are refused too: [100, 200] passes, [100, 100] does not.
    if (lowest >= bound) in.Fail("the lowest prize, then a higher bound");
    range = {lowest, bound};
}

static void ReadConfig(ConfigReader& in, SpinItem& prize) {
    in.Required("unitID", prize.unitID);
    in.Check(prize.unitID != UnitID::NONE, "unitID", "a unit");
    in.Required("amount", prize.amount, 1, LargestAmount);
    // A single prize may have a rate of 0; ReadReel makes sure that not all of them do.
    in.Required("rate", prize.rate, 0, 1000);
}

static void ReadReel(ConfigReader& in, std::string_view name, std::vector<SpinItem>& prizes) {
    in.Required(name, prizes);
    // The rate itself serves as the condition, and as it cannot be negative, nonzero means above
    // 0. An empty reel fails as well.
    in.Check(std::ranges::any_of(prizes, &SpinItem::rate), name, "a prize with a rate above 0");
}

void ParseRewards(std::string_view text, std::string_view file, GameData& data) {
    ParseDocument(text, file, [&spin = data.spinData](ConfigReader& in) {
        in.Required("goldByLevel", spin.spinItems_1, 0, LargestAmount);
        in.Check(spin.spinItems_1.size() == GameConstant::MaxLevel, "goldByLevel",
                 "a range for each of the 20 levels");
        ReadReel(in, "firstCardReel", spin.spinItems_2);
        ReadReel(in, "secondCardReel", spin.spinItems_3);
    });
}
