/*
 * Walks through the menus from a save made partway into the campaign. Play visits the home, units
 * and heroes pages in turn, then opens the world map and enters a level. Each part begins by
 * tapping its own tab, but they share one save, so what an earlier part claims or spends carries
 * over to the later ones.
 */
#include "tools/playtest/modes/tours/menu_tour.h"

#include "game/data/game_data.h"
#include "game/screens/units/hero_lv_up_panel.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"

namespace Playtest {
namespace {

void SaveMidCampaign() {
    using enum UnitID;
    // Matches the Level7 control that Play taps on the map at the end.
    SaveProgress(7);
    UserData::SetGold(900);
    UserData::SetGem(80);
    // TourUnits shows the cards of MINER and ARCHER_1, set here, and of ARCHER_4, left out, so
    // changes to these numbers can alter its pictures.
    SaveUnit(MINER, 30, 2);
    SaveUnit(MELEE_1, 5, 24);
    SaveUnit(MELEE_2, 3, 1);
    SaveUnit(ARCHER_1, 29, 3);
    SaveUnit(ARCHER_2, 8, 2);
    SaveUnit(HERO_1, 3, 4);
    SaveUnit(HERO_2, 1, 30);
}

void TourHome(Finger& finger, Album& album) {
    album.TapAndTake("TabHome", "home");
    finger.Tap("OpenSettings");
    album.TapAndTake("SoundSwitch", "settings");
    finger.Tap("SettingsClose");
    album.TapAndTake("OpenGift", "daily_gift");
    finger.Tap("DailyGiftClaim");
}

void TourUnits(Finger& finger, Album& album) {
    album.TapAndTake("TabUnits", "units");
    album.TapAndTake("LevelUp", "level_up", 0.3);
    // Looked up after the tap on LevelUp, then asked again after each further tap, until its state
    // is no longer Fit and Evolve can be tried.
    const Ref panel = SceneObject::FindAnywhere<HeroLvUpPanel>();
    while (panel->LevelState() == HeroLvUpPanel::LevelButton::Fit) finger.Tap("LevelUp");
    album.TapAndTake("Evolve", "evolved", 1.2);
    album.TapAndTake("Card_MINER", "top_level");
    album.TapAndTake("Card_ARCHER_1", "short_of_gold");
    album.TapAndTake("Card_ARCHER_4", "locked_unit");
}

void TourHeroes(Finger& finger, Album& album) {
    album.TapAndTake("TabHeroes", "heroes");
    album.TapAndTake("Card_HERO_2", "hero_details");
    finger.Tap("HeroUpgrade");
    album.TapAndTake("HeroEquip", "hero_summoned", 1.2);
    album.TapAndTake("HeroClose", "hero_equipped");
}

void Play(Finger& finger, Album& album) {
    TourHome(finger, album);
    TourUnits(finger, album);
    TourHeroes(finger, album);

    finger.TapWhenReady("TabHome");
    album.TapAndTake("OpenMap", "world_map");
    // A much shorter wait than the usual 0.7 seconds, to catch the loading screen before it goes.
    album.TapAndTake("Level7", "loading", 0.03);
}

}  // namespace

Tour MenuTour() { return {"menu", SaveMidCampaign, Play}; }

}  // namespace Playtest
