/*
 * Checks the notice that tells the player of storage trouble, first with a damaged save at launch
 * and then with a disk that fills during play. In both tests the game must go on once the notice
 * is closed.
 */
#include "engine/storage/files.h"
#include "engine/storage/save_folder.h"
#include "game/data/user_data.h"
#include "game/scenes/game.h"
#include "tests/game_support/game_test.h"
#include "tests/support/full_disk.h"

namespace {

using Playtest::ShowsText;
using StorageNoticeTest = GameTest;

TEST_F(StorageNoticeTest, ADamagedSaveIsReportedAtLaunchAndTheGameThenGoesOn) {
    // The engine quits first, so that nothing it writes on the way out can replace the damaged
    // file.
    host.reset();
    ReplaceFile(dataFolder.Path() / SaveFolder::FileName, "not a save");
    Restart();
    InstallGame();
    finger.Wait(10);
    EXPECT_TRUE(ShowsText("could not be read"));
    EXPECT_TRUE(Playtest::OverflowingLabels().empty());

    finger.Tap("StorageClose");
    WaitForScene(SceneID::BATTLE_SCENE);
    EXPECT_FALSE(ShowsText("could not be read"));
}

TEST_F(StorageNoticeTest, AFullDiskHoldsTheGameUntilThePlayerHasReadOfItOnce) {
    LaunchAtLevel(3);
    EXPECT_FALSE(finger.CanTap("StorageClose"));

    const FullDisk full;
    UserData::SetGold(5);
    finger.Wait(1);
    EXPECT_TRUE(ShowsText("cannot be saved"));
    EXPECT_EQ(Clock::Delta(), 0);

    finger.Tap("StorageClose");
    // The disk is still full here, yet a second change must not bring the notice back.
    UserData::SetGold(6);
    finger.Wait(10);
    EXPECT_FALSE(finger.CanTap("StorageClose"));
    EXPECT_GT(Clock::Delta(), 0);
}

}  // namespace
