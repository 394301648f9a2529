/*
 * Walks through the heroes page by tapping its controls and checks the card, the detail panel, the
 * saved progress and the hero on the home page against one another. The fixture launches a save at
 * level 6 and opens the heroes tab, so each test starts with the cards in view. Tests hand out
 * unit cards first and tap afterwards, then read the states of HERO_2's card and of the open
 * panel.
 */
#include "game/screens/heroes/hero_page.h"

#include <gmock/gmock.h>

#include "engine/render/model_renderer.h"
#include "game/battle/units/unit_model.h"
#include "game/screens/heroes/hero_brief_info_car.h"
#include "game/screens/heroes/hero_detail_infor_panel.h"
#include "game/screens/home/home_page.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/units/upgrade_page.h"
#include "tests/game/menu/menu_test.h"

namespace {

using enum UnitID;
using Brief = HeroBriefInfoCar::ButtonState;
using Detail = HeroDetailInforPanel::ButtonState;

class Heroes : public MenuTest {
protected:
    Heroes() {
        LaunchAtLevel(6);
        Press({"TabHeroes"});
    }

    // The price is read from the units page, which serves heroes as well, at the level a hero has
    // before it is summoned.
    static int Cost() { return The<UpgradePage>().GetCard(HERO_2, 1); }
    static Brief CardState() { return On<HeroBriefInfoCar>("Card_HERO_2").State(); }
    static Detail DetailState() { return The<HeroDetailInforPanel>().State(); }

    static const std::string& MarkedCard() {
        // The mark is a child of the card it marks, so its parent's name tells which hero is
        // selected.
        return The<HeroPage>().heroSelectMarkRTF->Object().Parent()->Name();
    }
};

TEST_F(Heroes, AHeroIsSummonedForCardsAndEquipped) {
    EXPECT_EQ(MarkedCard(), "Card_HERO_1");
    // Two cards beyond the price must be left over after the summoning.
    Player().AddUnitCard(HERO_2, Cost() + 2);
    EXPECT_EQ(CardState(), Brief::Summon);
    Press({"Card_HERO_2", "HeroUpgrade", "HeroEquip"});

    EXPECT_EQ(UserData::GetUnitUpgradeIndex(HERO_2), 2);
    EXPECT_EQ(UserData::GetUnitCard(HERO_2), 2);
    EXPECT_THAT(Records("CurrencyChanged_spend"),
                testing::ElementsAre("CurrencyChanged_spend source=Upgrade_Hero",
                                     "CurrencyChanged_spend amount=2",
                                     "CurrencyChanged_spend type=Card_Hero"));
    EXPECT_EQ(UserData::SelectedHeroId(), HERO_2);
    EXPECT_EQ(MarkedCard(), "Card_HERO_2");
    EXPECT_EQ(The<HomePage>().championStand->Shown()->skinneds.front()->model->Name(),
              "units/hero_2_0");
    // A hero already equipped cannot be equipped again, so its button no longer takes a tap.
    EXPECT_FALSE(finger.CanTap("HeroEquip"));

    // The panel is closed first to reach the other card, and equipping then works in the other
    // direction too.
    Press({"HeroClose", "Card_HERO_1", "HeroEquip"});
    EXPECT_EQ(UserData::SelectedHeroId(), HERO_1);
}

TEST_F(Heroes, TheButtonRefusesOneCardShortAndOnceTheHeroIsFull) {
    // One card short, the press changes nothing: the hero stays at index 1 and its card at Unlock,
    // where enough cards would show Summon.
    Player().AddUnitCard(HERO_2, Cost() - 1);
    Press({"Card_HERO_2", "HeroUpgrade"});
    EXPECT_EQ(CardState(), Brief::Unlock);
    EXPECT_EQ(DetailState(), Detail::Deactive);
    EXPECT_EQ(UserData::GetUnitUpgradeIndex(HERO_2), 1);

    // Together with the cards already held this makes six times the price: Cost - 1 + 5 * Cost +
    // 1.
    Player().AddUnitCard(HERO_2, 5 * Cost() + 1);
    Press({"HeroClose", "Card_HERO_2", "HeroUpgrade"});
    EXPECT_EQ(CardState(), Brief::ReadyUpgrade);
    EXPECT_EQ(DetailState(), Detail::Active);

    for (int press = 0; press < 5; ++press) Press({"HeroUpgrade"});
    EXPECT_EQ(CardState(), Brief::Full);
    EXPECT_EQ(DetailState(), Detail::Full);
    // Six presses were made since the top-up but one price is left, so five were paid for and the
    // last was refused because the hero was full.
    EXPECT_EQ(UserData::GetUnitCard(HERO_2), Cost());
}

TEST_F(Heroes, ALockedHeroDoesNotOpen) {
    // Plenty of cards, so that the lock is what keeps the panel shut and not the price.
    Player().AddUnitCard(HERO_3, 99);
    Press({"Card_HERO_3"});
    EXPECT_FALSE(The<HeroDetailInforPanel>().IsRunning());
}

}  // namespace
