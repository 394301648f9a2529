/*
 * Photographs the menu's pages on a save made for the purpose. SaveMidCampaign sets the levels,
 * cards and money that the pictures depend on, and Play walks through the pages in a fixed order,
 * each part starting from where the last one left the menu.
 */
#include "tools/playtest/modes/menu_tour.h"

#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"

namespace Playtest {
namespace {

void SaveMidCampaign() {
    using enum UnitID;
    SaveProgress(7);
    UserData::SetGold(480);
    UserData::SetGem(80);

    struct Holding {
        UnitID unit;
        int level, cards;
    };
    // TourUnits relies on these figures: it shows MINER as the unit at its top level, and ARCHER_1
    // as one whose next level costs more than the 480 gold above.
    for (const auto [unit, level, cards] : {Holding{MINER, 30, 2},
                                            {MELEE_1, 5, 4},
                                            {MELEE_2, 3, 1},
                                            {ARCHER_1, 19, 3},
                                            {ARCHER_2, 8, 2},
                                            {HERO_1, 3, 4},
                                            {HERO_2, 1, 9}}) {
        // Upgrades go one at a time from the level the unit already has: from 5 to 8 takes three
        // calls, and a unit at or above its target is left alone.
        for (int i = UserData::GetUnitUpgradeIndex(unit); i < level; ++i)
            UserData::UpgradeUnit(unit);
        GameData::Current().userData.AddUnitCard(unit, cards);
    }
}

// Each window is closed or its gift claimed before the next control is pressed.
void TourHome(Finger& finger, Album& album) {
    album.TapAndTake("TabHome", "home");
    finger.Tap("OpenSettings");
    album.TapAndTake("SoundSwitch", "settings");
    finger.Tap("SettingsClose");
    album.TapAndTake("OpenGift", "daily_gift");
    finger.Tap("DailyGiftClaim");
}

void TourUnits(Album& album) {
    album.TapAndTake("TabUnits", "units");
    album.TapAndTake("LevelUp", "level_up", 0.3);
    album.TapAndTake("Card_MINER", "top_level");
    album.TapAndTake("Card_ARCHER_1", "short_of_gold");
    album.TapAndTake("Card_ARCHER_4", "locked_unit");
}

void TourHeroes(Finger& finger, Album& album) {
    album.TapAndTake("TabHeroes", "heroes");
    album.TapAndTake("Card_HERO_2", "hero_details");
    finger.Tap("HeroClose");
}

/// No short run of presses leads to these, so they are opened directly.
void TourMessages(Finger& finger, Album& album) {
    for (const auto& [screen, name] : {std::pair{GameUIPanel::Notice, "last_level_notice"},
                                       std::pair{GameUIPanel::IAPAlertPanel, "purchase_alert"}}) {
        UIManager::Instance()->OpenPanel(screen);
        // Gives the panel time to appear before the picture is taken, as no tap comes before it.
        finger.Wait(0.7);
        album.Take(name);
    }
    finger.Tap("PurchaseAlertClose");
}

void Play(Finger& finger, Album& album) {
    TourHome(finger, album);
    TourUnits(album);
    TourHeroes(finger, album);
    TourMessages(finger, album);
    finger.TapWhenReady("TabHome");
    album.TapAndTake("OpenMap", "world_map");
    // Comes last because it leaves the menu for the battle. SaveProgress(7) has made this level
    // the highest one open.
    album.TapAndTake("Level7", "loading", 0.3);
}

}  // namespace

Tour MenuTour() { return {"menu", SaveMidCampaign, Play}; }

}  // namespace Playtest
