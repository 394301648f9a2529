/*
 * Photographs the shop, the battle results and the notice of a damaged save. Each tour pairs a
 * function that prepares the save with one that presses and takes pictures, and the waits between
 * them pick the moment of an animation that a picture shows.
 */
#include "tools/playtest/modes/reward_tours.h"

#include "engine/host/screen.h"
#include "engine/storage/data_files.h"
#include "engine/storage/save_folder.h"
#include "game/data/user_data.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/quick_battles.h"

namespace Playtest {
namespace {

void SaveShopper() {
    SaveProgress(7);
    // Gems for the chest that OpenChest buys.
    UserData::SetGem(200);
}

void OpenChest(Finger& finger, Album& album) {
    album.TapAndTake("Buy_CHEST_3", "chest_bought", 1.5);
    album.TapAndTake("Open_CHEST_3", "chest_shut");
    // The two waits catch the same opening at different moments, 2.9 seconds in and 5 seconds
    // later. Changing the first also shifts the second picture.
    finger.Wait(2.9);
    album.Take("chest_reward");
    finger.Wait(5);
    album.Take("chest_opened");
    finger.Tap("ChestClose");
    finger.Wait(0.5);
}

void PlayShop(Finger& finger, Album& album) {
    album.TapAndTake("TabShop", "top");
    OpenChest(finger, album);
    // Scrolls the list on to the gold packs, and the wait lets it come to rest before Buy_gold_4
    // is tapped.
    finger.Drag(Screen::Size() * Vec2(0.5f, 0.2f), Screen::Size() * Vec2(0.5f, 0.85f));
    finger.Wait(3);
    album.TapAndTake("Buy_gold_4", "store_sheet");
    album.TapAndTake("StoreBuy", "pack_bought", 0.45);
}

void PlayResults(Finger& finger, Album& album) {
    finger.TapWhenReady("OpenMap");
    finger.TapWhenReady("Level3");
    WinWithClubs(finger);
    finger.Wait(1.2);
    album.Take("victory_spinning");
    finger.Wait(7);
    album.Take("victory");
    album.TapAndTake("VictoryVideo", "video", 3.5);
    album.TapAndTake("AdClose", "bonus", 0.6);
    finger.Wait(3);
    album.Take("bonus_paid");

    finger.Tap("VictoryReplay");
    LoseByWaiting(finger);
    finger.Wait(6);
    album.Take("defeat");
}

// Puts plain text in place of the save, so that the game has something it cannot read.
void DamageSave() { DataFiles::Write(SaveFolder::FileName, "not a save"); }

void PlaySaveTrouble(Finger& finger, Album& album) {
    finger.Wait(1);
    album.Take("notice");
}

}  // namespace

Tour ShopTour() { return {"shop", SaveShopper, PlayShop}; }
Tour ResultsTour() { return {"results", SaveStrongClubs, PlayResults}; }
Tour SaveTroubleTour() { return {"save_trouble", DamageSave, PlaySaveTrouble}; }

}  // namespace Playtest
