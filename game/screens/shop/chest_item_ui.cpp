/*
 * Sells one chest and switches its card between a buy button and an open button. Buy takes gems or
 * asks for a video, and both ways end in MarkBought, which stores the chest, redraws the card and
 * raises `bought`. UpdateState reads the save each time, so the card keeps no flag of its own that
 * could drift from it. OpenChest hands the chest to the chest page and redraws the card when that
 * page reports its end.
 */
#include "game/screens/shop/chest_item_ui.h"

#include <utility>

#include "engine/base/text.h"
#include "game/data/game_data.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/data/services/analytics_names.h"
#include "game/screens/effects/flourishes.h"
#include "game/screens/shop/chest_panel.h"
#include "game/screens/shop/chest_stock.h"
#include "game/screens/ui_manager.h"

void ChestItemUI::InitData(int /*packageId*/, std::string_view cost, int /*amount*/,
                           std::string_view name, std::shared_ptr<Picture> iconSprite) {
    if (iconSprite) iconIMG->picture = std::move(iconSprite);
    priceTXT->SetText(cost);
    // A video's cost is only text to show. Otherwise "50" becomes 50, the number that Buy takes
    // off the gems.
    if (price.type != PriceType::ADS) price.value = Parse<int>(cost);
    rewardTXT->SetText(name);
    UpdateState();
}

void ChestItemUI::Buy() {
    // A repeated press finds the chest already in the save and takes no more gems.
    if (price.type == PriceType::INAP || ChestStock::Has(id)) return;
    if (!IsAffordable()) return Flourish::Refuse(buyButton->Object());
    if (price.type == PriceType::GEM) {
        GameData::Current().userData.AddGem(-price.value);
        return MarkBought();
    }
    AdMediationManager& ads = *AdMediationManager::Instance();
    // The event belongs to the one shared manager. A listener left by a request whose video was
    // never finished would otherwise be paid by this video too.
    ads.ReceiveRewardVideoEvent.RemoveAll();
    ads.ReceiveRewardVideoEvent.Add(this, &ChestItemUI::OnVideoWatched);
    ads.ShowVideoReward(AnalyticsEventKey::chest_rewarded);
}

void ChestItemUI::OpenChest() {
    if (!ChestStock::Has(id)) return UpdateState();
    const Ref page = UIManager::Instance()->OpenPanel(GameUIPanel::ChestPanel).As<ChestPanel>();
    page->openChestID = id;
    // This has to follow the page's OnShow, which empties the event.
    page->onCloseEvent.Add(this, &ChestItemUI::UpdateState);
}

// Does not call the base's OnStart, so a chest never listens for store purchases. It follows the
// gem balance instead, to recolour its price.
void ChestItemUI::OnStart() {
    GameData::Current().userData.OnChangeGemEvent.Add(this, &ChestItemUI::ShowAffordability);
}

bool ChestItemUI::IsAffordable() const {
    return price.type == PriceType::ADS ? AdMediationManager::Instance()->IsVideoRewardAvailable()
                                        : UserData::IsEnoughGem(price.value);
}

void ChestItemUI::OnVideoWatched() {
    // Unsubscribes first, so that a later video watched for something else cannot give this chest
    // again.
    AdMediationManager::Instance()->ReceiveRewardVideoEvent.RemoveOwnedBy(this);
    MarkBought();
}

void ChestItemUI::MarkBought() {
    ChestStock::Add(id);
    UpdateState();
    bought.Raise();
}

void ChestItemUI::UpdateState() {
    const bool isBought = ChestStock::Has(id);
    buyButton->clicked.RemoveAll();
    buyButton->Object().SetActive(!isBought);
    openButton->Object().SetActive(isBought);
    ShowAffordability();
}

void ChestItemUI::ShowAffordability() {
    if (price.type == PriceType::INAP) return;
    priceTXT->color = IsAffordable() ? Colors::White : Flourish::TooDear;
}
