#pragma once

#include <string>
#include <vector>

#include "game/data/identifiers.h"

/// One item of the shop.
struct PackageInfor {
    int id = 0;           ///< Its `IAPItemID` value.
    std::string package;  ///< Its `IAPItemID` name.
    std::string name;
    int reward = 0;    ///< The gold or gems that a pack credits.
    std::string cost;  ///< The price text: money for a pack; gems, or a word, for a chest.
};

struct ChestInfor {
    int id = 0;
    std::string chestName;
    int slotNum = 0;
};

/// What the shop page shows, in order.
struct ShopData {
    std::vector<PackageInfor> shopInfors;
    std::vector<ChestInfor> chestInfors;
};

/// One reward of a chest.
struct ChestSlotData {
    RewardType rewardType = RewardType::GOLD;
    int value = 0;
};

/// A chest's contents, granted in order.
struct ChestData {
    /// The chest page has this many docks for rewards to land on.
    static constexpr int MaxSlots = 6;
    /// The chest that a rewarded video buys. The others cost gems.
    static constexpr IAPItemID VideoChest = IAPItemID::CHEST_1;

    IAPItemID id = IAPItemID::CHEST_1;
    std::vector<ChestSlotData> slotList;
};
