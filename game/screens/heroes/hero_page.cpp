/*
 * Keeps the roster in step with the saved data and passes choices along. While enabled, the page
 * listens for changed card counts, taps on cards and the detail panel's equip event. A tap opens
 * the detail panel, whose equip event comes back here to be saved, marked and announced.
 */
#include "game/screens/heroes/hero_page.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/rectangle.h"
#include "game/data/game_data.h"
#include "game/screens/heroes/hero_brief_info_car.h"
#include "game/screens/heroes/hero_detail_infor_panel.h"
#include "game/screens/units/upgrade_page.h"

void HeroPage::OnCreate() {
    // Needed before OnEnable refreshes the cards, as their costs are read from this page.
    upgradePage = SceneObject::FindAnywhere<UpgradePage>(Search::Everything);
}

void HeroPage::OnEnable() {
    GameData::Current().userData.OnChangeCardEvent.Add(this, &HeroPage::OnCardChange);
    heroDetailInforPanel->EquipEvent.Add(this, &HeroPage::OnEquipHero);
    for (const Ref<HeroBriefInfoCar>& card : heroCardList) {
        card->ClickEvent.Add(this, &HeroPage::ShowHeroInfor);
        // Changes made while the page was disabled went unheard, so every card is refreshed on
        // return.
        UpdateHeroCard(card->id);
    }
    ShowHeroSelectedMark();
}

void HeroPage::OnDisable() {
    GameData::Current().userData.OnChangeCardEvent.RemoveOwnedBy(this);
    // The tests let the page drop its listeners even if the panel or a card is no longer there.
    if (heroDetailInforPanel) heroDetailInforPanel->EquipEvent.RemoveOwnedBy(this);
    for (const Ref<HeroBriefInfoCar>& card : heroCardList) {
        if (card) card->ClickEvent.RemoveOwnedBy(this);
    }
}

void HeroPage::UpdateHeroCard(UnitID unitID) {
    HeroBriefInfoCar* card = CardOf(unitID);
    if (!card) return;
    const int level = UserData::GetUnitUpgradeIndex(unitID);
    card->SetData(!UserData::GetUnitUnlockState(unitID), level - 1, MaxStars,
                  UserData::GetUnitCard(unitID), upgradePage->GetCard(unitID, level),
                  GameData::Current().hardData);
}

void HeroPage::ShowHeroInfor(UnitID id) {
    Log::Info("On select card hero id =" + NameOf(id));
    heroDetailInforPanel->Show(id);
}

void HeroPage::OnEquipHero(UnitID heroID) {
    // Saved first, because the mark is placed by the saved id, and announced last, so that
    // listeners find the new choice in place.
    UserData::SetSelectedHeroId(heroID);
    ShowHeroSelectedMark();
    HeroChosenEvent.Raise();
}

void HeroPage::ShowHeroSelectedMark() {
    const HeroBriefInfoCar* card = CardOf(UserData::SelectedHeroId());
    // Without a card for the chosen hero, the mark stays as it was.
    if (!card) return;
    // The mark becomes a child of the card and takes over the lock's anchored position there.
    heroSelectMarkRTF->Object().SetParentKeepingLocal(&card->Object());
    heroSelectMarkRTF->SetAnchoredPosition(Rectangle::Of(*card->lockGO).AnchoredPosition());
    heroSelectMarkRTF->Object().SetActive(true);
}

HeroBriefInfoCar* HeroPage::CardOf(UnitID unitID) const {
    const auto card = std::ranges::find(heroCardList, unitID, &HeroBriefInfoCar::id);
    return card == heroCardList.end() ? nullptr : card->Get();
}
