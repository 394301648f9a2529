/*
 * Shows a pack sold for money and credits it once the store reports success. InitData sets
 * `reward`, which Credit pays out later, so it has to run before a purchase completes. Outcomes
 * reach every listening item, and each picks out its own by `id`. The gem pack replaces Credit
 * alone and shares the rest.
 */
#include "game/screens/shop/gold_item_ui.h"

#include <utility>

#include "engine/base/log.h"
#include "game/data/game_data.h"
#include "game/data/services/iap_manager.h"
#include "game/screens/ui_manager.h"

void GoldItemUI::InitData(int /*packageId*/, std::string_view /*cost*/, int amount,
                          std::string_view /*name*/, std::shared_ptr<Picture> iconSprite) {
    if (iconSprite) iconIMG->picture = std::move(iconSprite);
    ShowStorePrice();
    reward = amount;
    rewardTXT->SetNumber(reward);
}

void GoldItemUI::OnFail(int product) {
    if (product != static_cast<int>(id)) return;
    Log::Info("Dont have enought money");
    UIManager::Instance()->OpenPanel(GameUIPanel::IAPAlertPanel);
}

void GoldItemUI::OnSuccess(int product) {
    if (product != static_cast<int>(id)) return;
    // Credits before raising the event, so that listeners already find the new balance.
    Credit();
    bought.Raise();
}

void GoldItemUI::OnStart() {
    IAPManager& store = *IAPManager::Instance();
    store.BuyFailEvent.Add(this, &GoldItemUI::OnFail);
    store.BuySuccessEvent.Add(this, &GoldItemUI::OnSuccess);
    store.InitializedEvent.Add(this, &GoldItemUI::ShowStorePrice);
}

void GoldItemUI::Credit() { GameData::Current().userData.AddGold(reward); }

void GoldItemUI::ShowStorePrice() {
    priceTXT->SetText(IAPManager::Instance()->GetProducePriceFromStore(NameOf(id)));
}

void CristalItemUI::Credit() { GameData::Current().userData.AddGem(reward); }
