/*
 * Plays the tours of the shop, of two victories and of a damaged save. Each pairs a function that
 * prepares the save with one that plays from it. The shop tour opens a chest, then takes one pack
 * through a cancelled, a completed and a failed purchase. The victory tour wins twice, as the
 * ending after the second battle differs from the first.
 */
#include "tools/playtest/modes/tours/reward_tours.h"

#include "engine/host/screen.h"
#include "engine/services/store_client.h"
#include "engine/storage/data_files.h"
#include "engine/storage/save_folder.h"
#include "game/data/game_constant.h"
#include "game/data/user_data.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/quick_battles.h"

namespace Playtest {
namespace {

void SaveShopper() {
    SaveProgress(7);
    UserData::SetGem(2000);
}

void OpenChest(Finger& finger, Album& album) {
    album.TapAndTake("Buy_CHEST_3", "chest_bought", 1.5);
    album.TapAndTake("Open_CHEST_3", "chest_shut");
    // Waits add up: this picture comes about 3.6 seconds after the tap on Open_CHEST_3, and the
    // next 5 seconds later.
    album.Take("chest_reward", 2.9);
    album.Take("chest_opened", 5);
    finger.Tap("ChestClose");
    finger.Wait(0.5);
}

void BuyPack(Finger& finger, Album& album) {
    // Drags along the middle of the screen over 65% of its height, then waits for the page to come
    // to rest before tapping a pack.
    finger.Drag(Screen::Size() * Vec2(0.5f, 0.2f), Screen::Size() * Vec2(0.5f, 0.85f));
    finger.Wait(3);
    album.TapAndTake("Buy_gold_4", "store_sheet");
    album.TapAndTake("StoreCancel", "pack_cancelled");
    // The first sheet was cancelled, so the pack has to be tapped again to buy it.
    finger.TapWhenReady("Buy_gold_4");
    album.TapAndTake("StoreBuy", "pack_bought", 0.45);

    // No press makes the local store fail, so the tour speaks for a store that does.
    StoreClient::Current().purchaseFailed.Raise("gold_4", StoreFailure::NotConnected);
    album.Take("purchase_alert", 1);
    finger.Tap("PurchaseAlertClose");
}

void PlayShop(Finger& finger, Album& album) {
    album.TapAndTake("TabShop", "top");
    OpenChest(finger, album);
    BuyPack(finger, album);
}

void PlayVictories(Finger& finger, Album& album) {
    // Starts one level below the last, so that VictoryNext still has a level to lead to.
    EnterLevel(finger, GameConstant::MaxLevel - 1);
    StartBattle(finger);
    WinBattle(finger);
    album.Take("spinning", 1.2);
    album.Take("rewards", 7);
    // Taken while the video plays; WatchVideo then sees it through, and the bonus follows.
    album.TapAndTake("VictoryVideo", "video");
    WatchVideo(finger);
    album.Take("bonus", 0.6);
    album.Take("bonus_paid", 3);

    finger.Tap("VictoryNext");
    StartBattle(finger);
    WinBattle(finger);
    finger.TapWhenReady("VictoryNext");
    album.TapAndTake("AdClose", "closing_notice");
    album.TapAndTake("NoticeClose", "home", 2);
}

// Serves as the tour's prepare step, putting plain text where the save belongs so that the launch
// meets a file it cannot read.
void DamageSave() { DataFiles::Write(SaveFolder::FileName, "not a save"); }

// Needs no press, as the notice comes up by itself.
void PlaySaveTrouble(Finger& /*finger*/, Album& album) { album.Take("notice", 1); }

}  // namespace

Tour ShopTour() { return {"shop", SaveShopper, PlayShop}; }
Tour VictoryTour() {
    return {"victory", [] { SaveVeteran(GameConstant::MaxLevel - 1); }, PlayVictories};
}
Tour SaveTroubleTour() { return {"save_trouble", DamageSave, PlaySaveTrouble}; }

}  // namespace Playtest
