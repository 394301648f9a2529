/*
 * Ends battles both ways and checks that the result page, the save and the analytics records agree
 * on what was won. A battle is either fought by presses with Fight or called for one side with
 * EndBattle, and both note the holdings in before ahead of the result page.
 * ExpectReelsMatchTheSave then adds what the reels show to that snapshot and compares it with the
 * save. Buttons on the page lead to a replay, the next level or the menu, and the tests follow
 * them there.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/services/ad_mediation_manager.h"
#include "game/screens/map/rate_ui_element.h"
#include "game/screens/results/result_panel.h"
#include "game/screens/results/spin_manager.h"
#include "game/screens/ui_manager.h"
#include "tests/game/rewards/holdings.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/modes/quick_battles.h"

namespace {

using testing::Contains;

// Null while the current page is absent or of another kind, which is what EndBattle waits on.
ResultPanel* ShownPage() { return UIManager::Instance()->CurrentPage().As<ResultPanel>(); }

// The label reads like x120, so the first character is dropped before parsing and 120 remains.
int AmountShownOn(const SlotMachine& reel) {
    return Parse<int>(reel.CentreItem().text->Text().substr(1));
}

// Works backwards from the picture: the first unit whose portrait is on the centre item is the
// answer, and NONE means that no portrait matched.
UnitID UnitShownOn(const SlotMachine& reel) {
    for (const UnitID unit : AllUnits) {
        const auto& portrait = GameData::Current().hardData.GetUnitAvatar(unit, 0);
        if (portrait == reel.CentreItem().image->picture) return unit;
    }
    return UnitID::NONE;
}

class ResultTest : public GameTest {
protected:
    // Goes into the battle directly, without the map or any press in the menu.
    void EnterBattle(int level) {
        LaunchAtLevel(level);
        UIManager::Instance()->OnLoadGamePlayScene();
        WaitForBattle();
    }

    void WaitForBattle() {
        // The loading must be seen first. After a replay the old battle is already the current
        // scene, so waiting for the scene alone could end at once on the battle just finished.
        finger.WaitUntil("the load", [] { return UIManager::Instance()->IsLoading(); });
        WaitForScene(SceneID::BATTLE_SCENE);
    }

    void EnterAsVeteran(int level) {
        // The save has to be written before Launch, so that the game starts from it.
        Playtest::SaveVeteran(level);
        Launch();
        Playtest::EnterLevel(finger, level);
    }

    /// By presses alone, from the lobby to the result page.
    void Fight(TeamID winner) {
        Playtest::StartBattle(finger);
        // An empty initialiser builds a new Holdings, whose members read the save at this moment.
        // Taken after the battle has begun and before it ends, it leaves out earlier gains.
        before = {};
        winner == TeamID::PLAYER ? Playtest::WinBattle(finger) : Playtest::LoseBattle(finger);
        finger.Wait(0.5);
    }

    /// Calls the battle for that side, rather than fighting it out.
    ResultPanel& EndBattle(TeamID winner) {
        finger.TapWhenReady("Play");
        // These 2.5 seconds of play are where the time of 0:2 and timeplayed=2 in the tests come
        // from.
        finger.Wait(2.5);
        GameManager::Instance()->TweetBattleResult(winner);
        // The snapshot follows the call of the result and precedes the page, so the reward has to
        // reach the save after this line.
        before = {};
        finger.WaitUntil("the result page", [] { return ShownPage() != nullptr; });
        finger.Wait(0.5);
        return *ShownPage();
    }

    /// Waits for the reels, and expects the save to have gained just what they stop on.
    void ExpectReelsMatchTheSave() {
        finger.Wait(7);
        const SpinManager& spinner = *ShownPage()->spinner;
        Holdings expected = before;
        expected.gold += AmountShownOn(*spinner.slotMachine_1);
        // The second and third reel may be absent. If one shows a picture of no known unit, the
        // lookup with at throws instead of quietly adding a new entry.
        for (const auto& reel : {spinner.slotMachine_2, spinner.slotMachine_3}) {
            if (reel) expected.cards.at(UnitShownOn(*reel)) += AmountShownOn(*reel);
        }
        // Rules out a match in which nothing was won at all. The comparison after it covers gold,
        // gems and all cards, so an unexpected gain fails too.
        EXPECT_NE(expected, before);
        EXPECT_EQ(Holdings(), expected);
    }

    // The save as it stood when the last battle was about to be decided, set by Fight and
    // EndBattle.
    Holdings before;
};

TEST_F(ResultTest, ByPressesAloneABattleIsLostReplayedWonAndFollowedByTheNext) {
    EnterAsVeteran(3);
    Fight(TeamID::ENEMY);
    ExpectReelsMatchTheSave();

    finger.Tap("DefeatReplay");
    Fight(TeamID::PLAYER);
    ExpectReelsMatchTheSave();
    const GameManager& battle = *GameManager::Instance();
    EXPECT_GT(battle.Killed(), 0);
    EXPECT_EQ(ShownPage()->killTxt->Text(), ToText(battle.Killed()));
    const auto& stars = ShownPage()->stars->startList;
    // The page must light one star for each house that the battle counts as destroyed.
    EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }),
              battle.HouseDestroy());

    finger.Tap("VictoryNext");
    EXPECT_TRUE(finger.CanTap("AdClose")) << "the interstitial";
    finger.TapWhenReady("Play");
    EXPECT_EQ(GameData::PlayingLevel(), 4);
    EXPECT_EQ(UserData::GetLevelPlayTimes(4), 1);
}

TEST_F(ResultTest, EveryVictoryPaysWhatItsReelsStopOnAndNextLeadsOn) {
    EnterBattle(11);
    // One entry serves all five rounds, because VictoryNext at the end of a round loads the level
    // that the next round expects.
    for (int level = 11; level < 16; ++level) {
        ResultPanel& page = EndBattle(TeamID::PLAYER);
        EXPECT_EQ(page.levelTxt->Text(), "LEVEL " + ToText(level));
        EXPECT_EQ(page.timeResultTxt->Text(), "0:2");
        ExpectReelsMatchTheSave();

        // The gain is taken from the save and must appear unchanged in both currency records.
        // Other records may be present as well.
        const std::string gold = ToText(UserData::Gold() - before.gold);
        EXPECT_THAT(AnalyticsRecords(),
                    testing::IsSupersetOf<std::string>(
                        {"g_gamePlayed_win level=" + ToText(level),
                         "level_complete level=" + ToText(level) + " timeplayed=2",
                         "CurrencyChanged_earn amount=" + gold,
                         "earn_virtual_currency virtual_currency_name=Gold value=" + gold +
                             " source=spin_reward_source"}));
        finger.Tap("VictoryNext");
        WaitForBattle();
    }
}

TEST_F(ResultTest, EachDefeatIsCountedOnceAndItsMenuButtonComesLate) {
    EnterBattle(5);
    EndBattle(TeamID::ENEMY);
    ExpectReelsMatchTheSave();
    finger.Tap("DefeatReplay");
    WaitForBattle();

    EndBattle(TeamID::ENEMY);
    // The replayed level counts its defeats together, so the second one reports failcount=2.
    EXPECT_THAT(AnalyticsRecords(), Contains("level_complete level=5 failcount=2"));
    // With the half second spent in EndBattle, the menu button is still out of reach 2.8 seconds
    // after the page opened. It has to come within the next 1.5.
    finger.Wait(2.3);
    EXPECT_FALSE(finger.CanTap("DefeatMenu"));
    finger.TapWhenReady("DefeatMenu", 1.5);
    WaitForScene(SceneID::LOBBY_SCENE);
    EXPECT_EQ(UserData::GetFailTimes(5), 2);
}

TEST_F(ResultTest, GoldIsRoundedToTensWithHalvesToEvenAndAPrizeOfRateZeroNeverShows) {
    EnterBattle(5);
    SpinData& tables = GameData::Current().spinData;
    // With all other rates at 0, the miner is the one prize that can be drawn, so his portrait
    // must fill every slot of the second reel, not just the centre.
    for (SpinItem& prize : tables.spinItems_2) prize.rate = prize.unitID == UnitID::MINER ? 1 : 0;
    // Halves go to the even ten: 125 lies between 12 and 13 tens and pays 120, while 135 lies
    // between 13 and 14 and pays 140. The values 124 and 126 round to the nearest ten as usual.
    for (const auto [drawn, paid] : {std::pair{124, 120}, {125, 120}, {135, 140}, {126, 130}}) {
        tables.spinItems_1[4] = {drawn, drawn + 1};
        const SpinManager& spinner = *EndBattle(TeamID::PLAYER).spinner;
        // The gold is already in the save half a second after the page opens, before the reels
        // have been given time to stop.
        EXPECT_EQ(UserData::Gold() - before.gold, paid);
        for (const ItemSlotData& item : spinner.slotMachine_2->itemSlotDatas)
            EXPECT_EQ(item.Icon, GameData::Current().hardData.GetUnitAvatar(UnitID::MINER, 0));
        finger.Tap("VictoryReplay");
        WaitForBattle();
    }
}

TEST_F(ResultTest, AWatchedVideoDoublesTheGoldOnceAndASkippedOneAddsNothing) {
    EnterAsVeteran(3);
    for (const std::string name : {"Victory", "Defeat"}) {
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(name + " " + ToText(watched));
            Fight(name == "Victory" ? TeamID::PLAYER : TeamID::ENEMY);
            // Read before the video, since this plain reward is the measure for the doubled one.
            const int won = UserData::Gold() - before.gold;
            finger.Tap(name + "Video");
            finger.Wait(watched ? 3.5 : 1);
            finger.Tap("AdClose");
            // Run after the video, so the reel must show the doubled amount as well when the save
            // holds it.
            ExpectReelsMatchTheSave();
            EXPECT_EQ(UserData::Gold() - before.gold, watched ? 2 * won : won);
            EXPECT_FALSE(finger.CanTap(name + "Video"));
            finger.Tap(name + "Replay");
            WaitForBattle();
        }
    }
}

TEST_F(ResultTest, TheFirstWayOutWins) {
    struct Case {
        std::string first, second;
        int levelsOn;
        SceneID scene;
    };
    using enum SceneID;
    // The first press decides where the game goes, and the second comes straight after it.
    // Pressing Next twice must lead from level 5 to 6, not to 7.
    for (const auto& [first, second, levelsOn, scene] :
         {Case{"VictoryNext", "VictoryNext", 1, BATTLE_SCENE},
          Case{"VictoryNext", "VictoryMenu", 1, BATTLE_SCENE},
          Case{"VictoryMenu", "VictoryNext", 0, LOBBY_SCENE},
          Case{"VictoryReplay", "VictoryVideo", 0, BATTLE_SCENE},
          Case{"DefeatMenu", "DefeatReplay", 0, LOBBY_SCENE}}) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        Restart();
        EnterBattle(5);
        // With the interstitial used up, no sheet comes between the two presses.
        AdMediationManager::Instance()->ShowInterstitialAd();
        EndBattle(first.starts_with("Victory") ? TeamID::PLAYER : TeamID::ENEMY);
        finger.Wait(4);
        // Counted before the presses, so the difference below is what they caused: 1 if they led
        // into a battle and 0 if they led to the menu.
        const int plays = UserData::GetLevelPlayTimes(5 + levelsOn);
        finger.Tap(first);
        finger.Tap(second);
        finger.Wait(4);
        EXPECT_EQ(Scenes::CurrentIndex(), static_cast<int>(scene));
        EXPECT_EQ(GameData::PlayingLevel(), 5 + levelsOn);
        EXPECT_EQ(UserData::GetLevelPlayTimes(5 + levelsOn) - plays, scene == BATTLE_SCENE ? 1 : 0);
        EXPECT_FALSE(finger.CanTap("AdClose"));
    }
}

TEST_F(ResultTest, NextAfterTheLastLevelShowsTheNoticeWhichLeadsToTheMenu) {
    EnterAsVeteran(20);
    Fight(TeamID::PLAYER);
    finger.Tap("VictoryNext");
    finger.TapWhenReady("NoticeClose");
    WaitForScene(SceneID::LOBBY_SCENE);
    // Level 20 has no successor, so the playing level must stay where it is.
    EXPECT_EQ(GameData::PlayingLevel(), 20);
}

}  // namespace
