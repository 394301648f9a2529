/*
 * Sends a press to the store, with the name of the item's `id` as the product.
 */
#include "game/screens/shop/shop_item_ui.h"

#include "game/data/services/iap_manager.h"

void ShopItemUI::HandleRequest() { IAPManager::Instance()->BuyProductID(NameOf(id)); }
