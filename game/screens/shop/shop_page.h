#pragma once

#include <vector>

#include "game/screens/page.h"
#include "game/screens/shop/gold_item_ui.h"

/// The menu's shop. It fills its items from the shop data.
class ShopPage : public Page {
public:
    std::vector<Ref<GoldItemUI>> shopItems;  ///< One for each package, in the same order.

    void OnPackButton(int /*pack*/) {}

private:
    void OnStart() override;
};
