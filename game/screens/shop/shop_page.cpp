/*
 * Pairs packages with items by position and passes no icon, so each item keeps the picture it has.
 */
#include "game/screens/shop/shop_page.h"

#include "engine/base/error.h"
#include "game/data/game_data.h"

void ShopPage::OnStart() {
    for (int i = 0; const PackageInfor& package : GameData::Current().shopData.shopInfors) {
        At(shopItems, i++)->InitData(package.id, package.cost, package.reward, package.name, {});
    }
}
