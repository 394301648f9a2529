/*
 * Orders inventory records and maps them to and from compact JSON.
 */
#include "framework/data/items/inventory_item.h"

#include <tuple>

#include "engine/base/json.h"

namespace Zentha::Pattern::Data {

int InventoryItem::CompareTo(const IInventoryItem& other) const {
    // Tuples compare left to right, so a later key counts only when the earlier ones tie: (1, 2,
    // 9) comes before (1, 3, 0).
    const auto order =
        std::tuple(id, rarity, level) <=> std::tuple(other.Id(), other.Rarity(), other.Level());
    if (order == 0) return 0;
    return order < 0 ? -1 : 1;
}

// These short keys are the stored form and must match those in `from_json`.
void to_json(Json& json, const InventoryItem& item) {
    json = {{"b", item.BaseId()},
            {"id", item.Id()},
            {"r", item.Rarity()},
            {"l", item.Level()},
            {"q", item.Quantity()}};
}

void from_json(const Json& json, InventoryItem& item) {
    item.SetBaseId(json.value("b", 0));
    item.SetId(json.value("id", 0));
    item.SetRarity(json.value("r", 0));
    item.SetLevel(json.value("l", 0));
    item.SetQuantity(json.value("q", 0));
}

}  // namespace Zentha::Pattern::Data
