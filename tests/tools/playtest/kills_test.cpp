/*
 * Checks that progress survives a killed game, a damaged save file and a full disk. The fixture
 * buys gems through the interface, ends the host, starts the game again and compares the holdings
 * with those read before.
 */
#include "tools/playtest/modes/faults/kills.h"

#include <optional>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/save_folder.h"
#include "game/data/user_data.h"
#include "game/scenes/game.h"
#include "tests/game_support/game_test.h"
#include "tests/support/fails_with.h"
#include "tests/support/full_disk.h"

namespace {

using namespace Playtest;

TEST(Kills, LoseNothingAndGrantNothingTwice) {
    EXPECT_EQ(KillAndAudit({.fps = 20}, 8)["kills"], 8);
}

TEST(DISABLED_SoakKills, FiveHundred) { EXPECT_EQ(KillAndAudit({.fps = 30}, 500)["kills"], 500); }

class TroubledSave : public GameTest {
protected:
    /// Buys a pack of gems by presses.
    void BuyGems() {
        finger.TapWhenReady("MoreGem");
        finger.TapWhenReady("Buy_crystal_1");
        finger.TapWhenReady("StoreBuy");
        finger.Wait(1);
    }

    void DamageTheSave() { ReplaceFile(dataFolder.Path() / SaveFolder::FileName, "not a save"); }
};

TEST_F(TroubledSave, TheAuditTakesOnlyWhatWasCommittedOrUnderWay) {
    SaveSeasonedPlayer(7);
    const Holdings saved = Holdings::Read();
    host.reset();
    Holdings richer = saved;
    // One gold of difference is enough to tell the two states apart. The audit has to find the
    // saved one in either position, and to refuse a list without it.
    ++richer.gold;

    EXPECT_EQ(AuditRestart(settings, {saved, richer}), saved);
    EXPECT_EQ(AuditRestart(settings, {richer, saved}), saved);
    EXPECT_THAT([&] { AuditRestart(settings, {richer}); }, FailsWith("not as it was committed"));
    DamageTheSave();
    EXPECT_THAT([&] { AuditRestart(settings, {saved}); }, FailsWith("could not be read"));
}

TEST_F(TroubledSave, ADamagedSaveGivesWayToTheLastGoodProgress) {
    LaunchAtLevel(7);
    BuyGems();
    const Holdings good = Holdings::Read();
    ASSERT_GT(good.gems, 0);
    host.reset();
    // Done once the host is gone, so nothing the ending game writes can replace the damage.
    DamageTheSave();

    Restart();
    InstallGame();
    finger.Wait(2);
    EXPECT_TRUE(ShowsText("last good copy was restored"));
    finger.Tap("StorageClose");
    WaitForScene(SceneID::LOBBY_SCENE);
    EXPECT_EQ(Holdings::Read().Describe(), good.Describe());
}

TEST_F(TroubledSave, AFullDiskKeepsTheLastGoodProgressAndLosesNoneIfRoomIsMade) {
    LaunchAtLevel(7);
    // In the first round the disk stays full, so the purchase is lost and the earlier holdings are
    // expected. In the second, room is made while the game still runs, so the purchase must
    // survive.
    for (const bool roomIsMade : {false, true}) {
        Holdings expected = Holdings::Read();
        std::optional<FullDisk> full(std::in_place);
        BuyGems();
        EXPECT_TRUE(ShowsText("cannot be saved"));
        finger.Tap("StorageClose");
        ASSERT_GT(UserData::Gem(), expected.gems);
        if (roomIsMade) {
            expected = Holdings::Read();
            full.reset();
        }
        // The host ends before the limit is lifted; otherwise the first round could still save on
        // its way out.
        host.reset();
        full.reset();

        Restart();
        Launch();
        WaitForScene(SceneID::LOBBY_SCENE);
        EXPECT_FALSE(finger.CanTap("StorageClose"));
        EXPECT_EQ(Holdings::Read().Describe(), expected.Describe());
    }
}

}  // namespace
