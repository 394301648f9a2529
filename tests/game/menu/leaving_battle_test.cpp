/*
 * Leaves a running battle by different routes and checks that nothing from it survives: no pooled
 * objects, no late training, no result page and no pay. The fixture starts level 5, orders a miner
 * and pauses just before it is finished, so something is always about to happen when a test
 * leaves. The tests then quit, leave directly or pick another level on the map, and look at the
 * pools, the analytics records and the game state.
 */
#include "game/battle/game_manager.h"
#include "game/battle/pools/pool_containers.h"
#include "game/screens/ui_manager.h"
#include "tests/game/menu/menu_test.h"

namespace {

class LeavingABattle : public MenuTest {
protected:
    /// Leaves level 5 paused, with a miner all but trained.
    LeavingABattle() {
        LaunchAtLevel(5);
        Press({"OpenMap", "Level5", "Play", "TrainMiner"});
        // Stopping 0.3 seconds early means that a training still running after the exit would soon
        // put a miner on the field.
        finger.Wait(At(GameData::Current().houseDatas, 1).trainUnitTimes.front() - 0.3);
        Press({"Pause"});
    }

    static std::size_t PooledObjectsOut() {
        return GameUnitPoolContainer::Instance()->GetActiveList().size() +
               BasicUnitPoolContainer::Instance()->GetActiveList().size() +
               EffectPoolContainer::Instance()->GetActiveList().size();
    }
};

TEST_F(LeavingABattle, QuittingLeavesNothingOnTheFieldDuringTheLoadOrAfterIt) {
    // Without this check the later zeros would prove nothing, as the pools might have been empty
    // all along.
    EXPECT_GT(PooledObjectsOut(), 0u);
    Press({"Quit"});
    while (UIManager::Instance()->IsLoading()) {
        // The pools are counted at every frame of the load, so an object that appears only briefly
        // is caught too.
        ASSERT_EQ(PooledObjectsOut(), 0u);
        host->Step();
    }
    finger.Wait(5);
    EXPECT_EQ(PooledObjectsOut(), 0u);
    Press({"TabUnits", "Card_MINER"});
}

TEST_F(LeavingABattle, NoTrainingEndsInWhatTimeIsLeftToIt) {
    Press({"Resume"});
    // The game has been resumed, so time is running again when the battle is left, and the 30
    // seconds that follow far exceed the 0.3 left to the miner.
    GameManager::Instance()->Leave();
    finger.Wait(30);
    EXPECT_EQ(PooledObjectsOut(), 0u);
}

TEST_F(LeavingABattle, TheOldBattleCannotEndOnceAnotherLevelIsChosenOverIt) {
    Press({"PausePage/WorldMap", "Level4"});
    // The old battle reports a victory after the new level has been chosen; it must neither be
    // recorded as ended nor replace level 4.
    GameManager::Instance()->TweetBattleResult(TeamID::PLAYER);
    WaitForScene(SceneID::BATTLE_SCENE);

    EXPECT_TRUE(Records("g_gamePlayed_end").empty());
    EXPECT_EQ(GameData::PlayingLevel(), 4);
    // Going to the map and back must return to the new battle still in play.
    Press({"Play", "Pause", "PausePage/WorldMap", "MapBack"});
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GameState::BATTLE);
}

TEST_F(LeavingABattle, AResultThatFallsDueDuringTheLoadOpensNoPageAndPaysNothing) {
    Press({"PausePage/WorldMap"});
    finger.Wait(0.5);
    GameManager::Instance()->TweetBattleResult(TeamID::PLAYER);
    // The tap takes two frames, so the page falls due in the first frame after the load lets go.
    finger.Wait(3 - 2 * host->FrameSeconds());
    finger.Tap("Level4");
    WaitForScene(SceneID::BATTLE_SCENE);
    // The win must leave neither a record nor a reward, although it was reported before the new
    // level was tapped.
    EXPECT_TRUE(Records("g_gamePlayed_win").empty());
    EXPECT_EQ(UserData::Gold(), 0);
}

}  // namespace
