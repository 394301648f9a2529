#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/ref.h"
#include "engine/render/material.h"
#include "game/data/identifiers.h"

inline namespace engine {
class Model;
}

class BtnBuyUnit;

enum class HouseRole { CENTER, ARCHER, MELEE };

constexpr auto NamesOf(HouseRole) {
    using enum HouseRole;
    return std::to_array<EnumName<HouseRole>>(
        {{CENTER, "CENTER"}, {ARCHER, "ARCHER"}, {MELEE, "MELEE"}});
}

/// A house trains or upgrades, never both.
enum class HouseState { AVAIABLE, UPGRADE, TRAINING };

/// What a slot's buy button shows.
enum class BuyState { Avaible, Lock, Upgrade };

/// What one slot of a house sells.
struct ItemUnit {
    UnitID id = UnitID::NONE;
    int price = 0;
    float trainingTime = 0;
};

/// One entry of a house's training queue.
struct BuyUnit {
    int indexID = 0;  ///< The slot.
    Ref<BtnBuyUnit> buyUnit;
};

/// A house's shape and its paints.
struct HouseMats {
    std::shared_ptr<Model> mesh;
    std::vector<Material> mats;
};
