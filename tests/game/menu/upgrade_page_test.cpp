/*
 * Raises units on the units page and checks prices, button states, displayed stats and the model
 * preview against the saved data and the cost tables. A level up is paid in gold, and an evolve,
 * due at the end of a stage, in cards. Tests write gold, cards and levels into the save, tap a
 * unit's card so that the panel shows it, then press its buttons. Prices are asked of the page
 * itself, while a separate test ties them to the table rows.
 */
#include "game/screens/units/upgrade_page.h"

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/render/model_renderer.h"
#include "game/battle/units/unit_model.h"
#include "game/screens/menu/model_stand.h"
#include "game/screens/units/hero_card_ui.h"
#include "game/screens/units/hero_lv_up_panel.h"
#include "game/screens/units/item_soldier_detail.h"
#include "game/screens/units/progress_bars.h"
#include "tests/game/menu/menu_test.h"

namespace {

using testing::ElementsAre;
using enum UnitID;
using Level = HeroLvUpPanel::LevelButton;
using Evolve = HeroLvUpPanel::EvolveButton;

class Upgrades : public MenuTest {
protected:
    // Opening is not left to the constructor, so that a test can save a unit before the game is
    // launched.
    void OpenUnitsPage() {
        LaunchAtLevel(3);
        Press({"TabUnits"});
    }

    static UpgradePage& Units() { return The<UpgradePage>(); }
    static HeroLvUpPanel& Panel() { return The<HeroLvUpPanel>(); }

    static const std::string& PreviewedModel() {
        // The model's name carries both unit and stage, which is enough to tell whether the
        // preview has changed.
        return Units().modelTransform->Shown()->skinneds.front()->model->Name();
    }

    static std::vector<std::string> StatTitles() {
        std::vector<std::string> titles;
        for (const auto* stat : Panel().gridTransform->FindAllBelow<ItemSoldierDetail>()) {
            // Stats that a unit lacks stay in the grid with an alpha of 0, so they are passed over
            // by their visibility.
            if (stat->canvasGroup->alpha > 0) titles.push_back(stat->title->Text());
        }
        return titles;
    }
};

TEST_F(Upgrades, ALevelUpCostsItsGoldAndNoCards) {
    Playtest::SaveUnit(MELEE_1, 1, 9);
    OpenUnitsPage();
    const int price = Units().GetGold(MELEE_1, 1);
    // Five gold above the price must remain, which shows that exactly the price was taken.
    Player().AddGold(price + 5);
    // No card is tapped first, because the page opens with MELEE_1 shown.
    Press({"LevelUp"});

    EXPECT_EQ(UserData::GetUnitUpgradeIndex(MELEE_1), 2);
    EXPECT_EQ(UserData::Gold(), 5);
    EXPECT_EQ(UserData::GetUnitCard(MELEE_1), 9);
    EXPECT_EQ(On<HeroCardUI>("Card_MELEE_1").levelTxt->Text(), "LEVEL 2");
    // The two kinds of record differ in sign: this one carries the price as a negative amount, the
    // one below as a positive value.
    EXPECT_THAT(Records("CurrencyChanged_spend"),
                ElementsAre("CurrencyChanged_spend source=Upgrade_Soldier",
                            "CurrencyChanged_spend amount=" + ToText(-price),
                            "CurrencyChanged_spend type=Gold"));
    EXPECT_THAT(Records("spend_virtual_currency"),
                ElementsAre("spend_virtual_currency virtual_currency_name=Gold value=" +
                            ToText(price) + " item_name=Upgrade_Soldier"));
}

TEST_F(Upgrades, AnEvolveCostsItsCardsAndNoGoldAndChangesTheModel) {
    OpenUnitsPage();
    // Evolving is possible at the last level of a stage, and the first such level is taken from
    // the game data.
    const int level = GameData::Current().evolveLevel.front();
    Playtest::SaveUnit(ARCHER_1, level, Units().GetCard(ARCHER_1, level) + 1);
    Press({"Card_ARCHER_1"});
    EXPECT_EQ(PreviewedModel(), "units/archer_1_0");
    // The second press comes after the unit has moved one level past the stage's end and must do
    // nothing, leaving the one spare card.
    Press({"Evolve", "Evolve"});

    EXPECT_EQ(UserData::GetUnitUpgradeIndex(ARCHER_1), level + 1);
    EXPECT_EQ(UserData::GetUnitCard(ARCHER_1), 1);
    EXPECT_EQ(UserData::Gold(), 0);
    EXPECT_EQ(PreviewedModel(), "units/archer_1_1");
    // A single child means that the old model was removed when the evolved one was put in.
    EXPECT_EQ(Units().modelTransform->Object().Children().size(), 1u);
}

TEST_F(Upgrades, TheButtonsFollowLevelGoldAndCardsAndRefuseOtherwise) {
    OpenUnitsPage();
    const int stageEnd = GameData::Current().evolveLevel.front();
    struct Case {
        UnitID unit;
        int level, spareGold, spareCards;
        Level levelState;
        Evolve evolveState;
    };
    // A spare of 0 means exactly enough and -1 means one short. MELEE_2 has the cards but is not
    // at the end of a stage, so its evolve button still says NotCard. At a stage's end levelling
    // stops at Max until the unit evolves, as ARCHER_2 can and ARCHER_1, one card short, cannot.
    // At level 30 both buttons are at Max.
    for (const auto [unit, level, spareGold, spareCards, levelState, evolveState] :
         {Case{MELEE_2, 1, 0, 0, Level::Fit, Evolve::NotCard},
          Case{MELEE_3, 1, -1, 0, Level::NotGold, Evolve::NotCard},
          Case{MELEE_4, 2, 0, -1, Level::Fit, Evolve::NotCard},  // Locked units may be raised.
          Case{ARCHER_1, stageEnd, 0, -1, Level::Max, Evolve::NotCard},
          Case{ARCHER_2, stageEnd, 0, 0, Level::Max, Evolve::Evolve},
          Case{MINER, 30, 0, 0, Level::Max, Evolve::Max}}) {
        SCOPED_TRACE(NameOf(unit));
        // Gold and cards are in place before the card is tapped, so the panel opens on the
        // finished state.
        UserData::SetGold(Units().GetGold(unit, level) + spareGold);
        Playtest::SaveUnit(unit, level, Units().GetCard(unit, level) + spareCards);
        Press({"Card_" + NameOf(unit)});
        EXPECT_EQ(Panel().LevelState(), levelState);
        EXPECT_EQ(Panel().EvolveState(), evolveState);

        // The presses go to the buttons expected to refuse, so the level must be the same
        // afterwards and no spending may be recorded in the whole test.
        if (levelState != Level::Fit) Press({"LevelUp"});
        if (evolveState != Evolve::Evolve) Press({"Evolve"});
        EXPECT_EQ(UserData::GetUnitUpgradeIndex(unit), level);
    }
    EXPECT_TRUE(Records("CurrencyChanged_spend").empty());
}

TEST_F(Upgrades, GoldAndCardsGainedWhileThePageIsOpenShowAtOnce) {
    OpenUnitsPage();
    EXPECT_EQ(Panel().LevelState(), Level::NotGold);
    Player().AddGold(Units().GetGold(MELEE_1, 1));
    // Nothing is tapped between the two checks; the panel has to follow the gold by itself.
    EXPECT_EQ(Panel().LevelState(), Level::Fit);

    // A hero's card arrives through the same call while the units page is open and must not upset
    // it before the archer's counter is read.
    Player().AddUnitCard(HERO_1, 1);
    Player().AddUnitCard(ARCHER_1, 3);
    EXPECT_EQ(On<HeroCardUI>("Card_ARCHER_1").levelProgessBar->number->Text(),
              "3/" + ToText(Units().GetCard(ARCHER_1, 1)));
}

TEST_F(Upgrades, CostsComeFromARowALevelForGoldAndARowEveryTenForCards) {
    OpenUnitsPage();
    const DataReader& tables = GameData::Current().dataReader;
    const auto cell = [](const CSVReader::Table& table, int row) {
        return Parse<int>(table.at(row).at("MELEE_3"));
    };
    // Gold rows count from 0, so level 1 reads row 0 and level 30 reads row 29.
    EXPECT_EQ(Units().GetGold(MELEE_3, 1), cell(tables.GetGoldData(), 0));
    EXPECT_EQ(Units().GetGold(MELEE_3, 30), cell(tables.GetGoldData(), 29));
    // A card row covers ten levels: level 10 still reads row 0, and level 11 is the first to read
    // row 1.
    EXPECT_EQ(Units().GetCard(MELEE_3, 10), cell(tables.GetCardData(), 0));
    EXPECT_EQ(Units().GetCard(MELEE_3, 11), cell(tables.GetCardData(), 1));
}

TEST_F(Upgrades, EachKindOfUnitShowsItsOwnStatsGradeAndLock) {
    OpenUnitsPage();
    Press({"Card_ARCHER_4"});
    // A fighter shows six stats in this fixed order. The miner further down has Product in place
    // of the damage, attack speed and range, which leaves four.
    EXPECT_THAT(StatTitles(), ElementsAre("Health", "Damage", "Atk Speed", "Atk Range",
                                          "Move Speed", "Spawn Time"));
    EXPECT_EQ(On<HeroCardUI>("Card_ARCHER_4").ageTxt->Text(), "IV");
    EXPECT_TRUE(Playtest::ShowsText("Unlock at stage 10."));

    Press({"Card_MINER"});
    EXPECT_THAT(StatTitles(), ElementsAre("Health", "Product", "Move Speed", "Spawn Time"));
    // A miner belongs to no grade, so the text is empty where ARCHER_4 shows a numeral.
    EXPECT_EQ(On<HeroCardUI>("Card_MINER").ageTxt->Text(), "");
    EXPECT_FALSE(Playtest::ShowsText("Unlock at stage 1"));
}

}  // namespace
