/*
 * Reads the shop's packages and then the contents of its chests. A chest appears in both lists:
 * the package holds its price and the ChestData its rewards. Both lists are compared with a fixed
 * order of ids, so a position always stands for the same item.
 */
#include <algorithm>
#include <array>
#include <tuple>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/data/config/config_fields.h"
#include "game/data/config/config_parsers.h"
#include "game/data/game_data.h"

static void ReadConfig(ConfigReader& in, PackageInfor& package) {
    const auto item = in.Get<IAPItemID>("id");
    package.id = static_cast<int>(item);
    package.package = NameOf(item);
    in.Required("name", package.name);
    in.Required("cost", package.cost);
    // Only the gold and crystal packages state a reward, since a chest's rewards are its slots.
    if (!IsChestId(item)) {
        in.Required("reward", package.reward, 1, LargestAmount);
    } else if (item != ChestData::VideoChest) {
        // The cost stays text, so it is parsed just for this check. Text that is no number counts
        // as 0 and is refused like a real 0. The video chest skips the check.
        in.Check(ParseIfValid<int>(package.cost).value_or(0) > 0, "cost",
                 "a number of gems, as text");
    }
}

static void ReadConfig(ConfigReader& in, ChestSlotData& slot) {
    std::tie(slot.rewardType, slot.value) = ReadNamedCount<RewardType>(in);
}

static void ReadConfig(ConfigReader& in, ChestData& chest) {
    in.Required("id", chest.id);
    in.Required("slots", chest.slotList);
    in.Check(!chest.slotList.empty() && chest.slotList.size() <= ChestData::MaxSlots, "slots",
             fmt::format("1 to {} rewards", ChestData::MaxSlots));
}

void ParseShop(std::string_view text, std::string_view file, GameData& data) {
    ParseDocument(text, file, [&data](ConfigReader& in) {
        in.Required("packages", data.shopData.shopInfors);
        // Compares the stored names, which the reader took from the ids, with the full list of
        // IAPItemID.
        in.Check(std::ranges::equal(data.shopData.shopInfors, NamesOf(IAPItemID{}), {},
                                    &PackageInfor::package, &EnumName<IAPItemID>::name),
                 "packages", "gold_1 to gold_5, crystal_1 to crystal_5 and CHEST_1 to CHEST_3");

        constexpr std::array chests{IAPItemID::CHEST_1, IAPItemID::CHEST_2, IAPItemID::CHEST_3};
        in.Required("chests", data.chestDatas);
        // Puts CHEST_1 at index 0 and CHEST_3 at index 2.
        in.Check(std::ranges::equal(data.chestDatas, chests, {}, &ChestData::id), "chests",
                 "CHEST_1, CHEST_2 and CHEST_3");
    });
}
