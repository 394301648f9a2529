/*
 * Plays battles through TestBattle and checks them from set-up to clean-up: what is placed before
 * the start, how clock and towers decide a winner, what gets recorded, and what is left behind. A
 * test shapes the level through options or the edit callback, runs the battle's time, and reads
 * the manager, units or wallets. Pools, wallets and user data are reached through static access,
 * not through the battle object, so some tests also watch what one battle hands on to the next.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/battle/combat/base_attack.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/battle/units/hero.h"
#include "game/battle/units/miner.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "tests/game_support/game_test.h"
#include "tests/game_support/test_battle.h"

using enum TeamID;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The player buys what it can afford and attacks, as a simple opponent for the computer.
void PlayOneSecond(TestBattle& battle) {
    HouseControls& houses = battle.Manager().HousesOf(PLAYER);
    houses.OnBuyUnitCommand(UnitID::MELEE_1);
    houses.OnBuyUnitCommand(UnitID::ARCHER_1);
    if (battle.Manager().playerPopulation.Alive() >= 5) battle.Team(PLAYER).Attack();
    battle.Run(1);
}

/// Where everyone stands and how they fare, after a minute's play.
std::vector<float> Fingerprint(std::uint64_t seed) {
    TestBattle battle({.level = 12, .seed = seed, .sandbox = false});
    for (int second = 0; second < 60; ++second) PlayOneSecond(battle);

    // The kill count comes first, then x, z and HP for each unit, the player's before the enemy's:
    // two units give 1 + 3 x 2 = 7 numbers. A different number of survivors therefore also makes
    // two prints differ.
    std::vector<float> print{static_cast<float>(battle.Manager().Killed())};
    for (const TeamID team : {PLAYER, ENEMY}) {
        for (const Ref<Soldier>& unit : battle.Units(team)) {
            print.insert(print.end(),
                         {unit->Position().x, unit->Position().z, static_cast<float>(unit->HP())});
        }
    }
    return print;
}

// Adds up the active lists of the three pools, so 0 means that nothing is still taken from them.
std::size_t PooledObjectsInUse() {
    return GameUnitPoolContainer::Instance()->GetActiveList().size() +
           BasicUnitPoolContainer::Instance()->GetActiveList().size() +
           EffectPoolContainer::Instance()->GetActiveList().size();
}

}  // namespace

TEST(BattleSetUp, PlacesTheLevelsMinersAndHeroesOnceAndHoldsThemUntilTheStart) {
    TestBattle battle({.sandbox = false, .start = false, .edit = [](LevelData& level) {
                           level.beginPlayerCitizen = 3;
                           level.beginPlayerGold = 123;
                       }});
    const Vec3 waitingAt = battle.Units(PLAYER).front()->Position();
    // Pausing and resuming before the start must not start the battle, so state, clock and
    // position are checked after another 6 seconds.
    battle.Manager().PauseGame();
    battle.Step(10);
    battle.Manager().ResumeGame();
    battle.Run(6);

    EXPECT_EQ(battle.Manager().GetGameState(), GameState::LOBBY);
    EXPECT_EQ(battle.Units(PLAYER).size(), 4);
    EXPECT_EQ(battle.Manager().playerMiner.Total(), 4) << "the hero counts as a miner";
    EXPECT_EQ(battle.Units(PLAYER).front()->Position(), waitingAt);
    EXPECT_EQ(BattleWallet::Of(PLAYER).Gold(), 123);
    EXPECT_EQ(battle.Manager().TimeResult(), 0);
}

TEST(BattleSetUp, TheControllerFillsTheSameUnitRowsAsTheMenu) {
    TestBattle battle({.level = 12, .sandbox = false, .start = false});
    BattleGameData& rows = GameData::Current().battleGameData;
    // The rows are shared, so they are emptied first; otherwise the comparison could pass even if
    // PreSetBattleData wrote nothing.
    const auto player = std::exchange(rows.playerUnitDatas, {});
    const auto enemy = std::exchange(rows.enemyUnitDatas, {});
    battle.Manager().PreSetBattleData();
    EXPECT_EQ(rows.playerUnitDatas, player);
    EXPECT_EQ(rows.enemyUnitDatas, enemy);
}

TEST(BattleSetUp, TheUnlockNoticeShowsOnlyOnTheFirstPlayOfLevels6And10) {
    struct Case {
        int level, plays;
        std::vector<int> features;
    };
    for (const auto& [level, plays, features] :
         {Case{6, 1, {3, 7}}, Case{10, 1, {4, 8, 10}}, Case{6, 2, {}}, Case{7, 1, {}}}) {
        TestBattle battle({.level = level, .start = false});
        // The count is raised before the start, so 1 stands for a first play and 2 for a repeat.
        for (int i = 0; i < plays; ++i) UserData::IncreaseLevelPlayTimes(level);
        std::vector<int> shown;
        battle.Manager().UnlockNoticeEvent.Add([&](std::string_view, std::span<const int> ids) {
            // The span does not own its ids, so they are copied before the handler returns.
            // Without a notice, shown stays empty.
            shown.assign(ids.begin(), ids.end());
        });
        battle.Manager().StartGame();
        EXPECT_EQ(shown, features) << "level " << level;
    }
}

TEST(BattleClock, CountsOnlyBattleTimeAndAnnouncesRushTimeOnce) {
    TestBattle battle({.edit = [](LevelData& level) {
        level.battleTime = 10;
        level.rushTime = 4;
    }});
    int rushes = 0;
    battle.Manager().StartRushTimeEvent.Add([&] { ++rushes; });
    // With 10 seconds of battle, rush time begins when 4 are left, at second 6. The clock stops at
    // 5.5 and the 20 paused seconds do not count; 4 more bring it to 9.5, past the rush but short
    // of the end, and the last second passes 10.
    battle.Run(5.5);
    battle.Manager().PauseGame();
    battle.Run(20);
    EXPECT_EQ(battle.Manager().TimeResult(), 5);
    EXPECT_EQ(rushes, 0);

    battle.Manager().ResumeGame();
    battle.Run(4);
    EXPECT_EQ(rushes, 1);
    EXPECT_FALSE(battle.Winner());
    battle.Run(1);
    EXPECT_EQ(battle.Winner(), ENEMY);
}

TEST(BattleEnd, TimeOutGoesToTheSideWithMoreTowersAndATieToTheComputer) {
    struct Case {
        int destroyed, lost;
        TeamID winner;
    };
    for (auto [destroyed, lost, winner] :
         {Case{2, 1, PLAYER}, Case{1, 1, ENEMY}, Case{0, 0, ENEMY}}) {
        TestBattle battle;
        battle.RazeUnitHouses(ENEMY, destroyed);
        battle.RazeUnitHouses(PLAYER, lost);
        // Losing these unit houses does not end the battle by itself, so the towers are compared
        // when time runs out.
        EXPECT_FALSE(battle.Winner());
        battle.RunOutTheClock();
        EXPECT_EQ(battle.Winner(), winner) << destroyed << ":" << lost;
    }
}

TEST(BattleEnd, TheFirstResultStandsAndNoPauseHidesIt) {
    TestBattle battle;
    std::vector<TeamID> results;
    battle.Manager().EndBattleEvent.Add([&](TeamID winner) { results.push_back(winner); });

    battle.Manager().PauseGame();
    // The enemy's key tower falls during the pause, and the win must still count. Razing a house,
    // felling the player's key tower and starting again must then add no second result.
    TestBattle::Kill(battle.TowerOf(ENEMY, Spawner::KeyTowerIndex));
    battle.Manager().ResumeGame();
    battle.RazeUnitHouses(ENEMY, 1);
    TestBattle::Kill(battle.TowerOf(PLAYER, Spawner::KeyTowerIndex));
    battle.Manager().StartGame();
    battle.Manager().PauseGame();

    EXPECT_THAT(results, ElementsAre(PLAYER));
    EXPECT_EQ(battle.Winner(), PLAYER);
    // A pause after the end must not stop time, so the scale stays 1.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(UserData::MaxUnlockedLevel(), 6);
    EXPECT_EQ(UserData::GetTotalLoseSinceFirstWin(5), 0);
}

TEST(BattleEnd, RecordsAndReportsTheResult) {
    struct Case {
        int level, highest;
        TeamID winner;
        int highestAfter;
        std::string report;
    };
    // Winning the highest open level opens the next, 5 to 6. An older level leaves the 9 as it is,
    // and winning level 20 opens nothing further. A defeat opens nothing either, but counts as a
    // loss.
    for (const auto& [level, highest, winner, highestAfter, report] :
         {Case{5, 5, PLAYER, 6, "result=False totalLose_before_firstwin=0"},
          Case{5, 9, PLAYER, 9, "isFirstWin=True building_destroyed=0 enemy_killed=1"},
          Case{20, 20, PLAYER, 20, "g_gamePlayed_end level=20 hero=Wren level_farmer=1"},
          Case{5, 5, ENEMY, 5, "result=True totalLose_before_firstwin=1"}}) {
        SCOPED_TRACE(report);
        TestBattle battle({.level = level});
        UserData::SetMaxUnlockedLevel(highest);
        TestBattle::Kill(battle.SpawnDummy(ENEMY, {0, 10}));
        TestBattle::Kill(battle.SpawnDummy(PLAYER, {0, -10}));
        battle.Manager().TweetBattleResult(winner);
        battle.Step();

        const bool won = winner == PLAYER;
        const auto records = GameTest::AnalyticsRecords();
        EXPECT_EQ(UserData::MaxUnlockedLevel(), highestAfter);
        EXPECT_EQ(UserData::GetLand(level).rate, won ? 3 : 0);
        EXPECT_THAT(records, Contains(HasSubstr(report)));
        // A bool used as a count is 0 or 1: a win needs exactly one such record and a defeat none.
        // The profile record also needs the level to be the highest one open.
        EXPECT_THAT(records, Contains(fmt::format("pass_level{}", level)).Times(won));
        EXPECT_THAT(records, Contains(HasSubstr("profilelevel:")).Times(won && level == highest));
    }
}

TEST(BattleEnd, WinnersCheerLosersMournAndTheDyingFinishDying) {
    TestBattle battle;
    Soldier& winner = battle.Spawn(UnitID::HERO_2, PLAYER, {0, -20});
    Soldier& loser = battle.Spawn(UnitID::MINER, ENEMY, {8, 35});
    Soldier& dying = battle.Spawn(UnitID::MELEE_1, ENEMY, {0, 20});
    battle.Run(0.5);
    TestBattle::Kill(dying);
    battle.Manager().TweetBattleResult(PLAYER);
    // A death takes about 2 seconds: the body is still there after 1.9 and gone after 2.1, even
    // though the battle has ended meanwhile.
    battle.Run(1.9);
    // States are compared by address, so the unit must be in its own state object and not merely
    // in one of the same type.
    EXPECT_EQ(winner.CurrentUnitState(), &winner.WinState());
    EXPECT_EQ(loser.CurrentUnitState(), &loser.LostState());
    EXPECT_TRUE(dying.Object().IsActive());
    battle.Run(0.2);
    EXPECT_FALSE(dying.Object().IsActive());
}

TEST(WholeBattle, TheComputerMinesTrainsAgesAndKnocksOutAnIdlePlayer) {
    TestBattle battle({.level = 12, .fps = 30, .sandbox = false, .edit = [](LevelData& level) {
                           level.battleTime = 900;
                           level.playerHeroId = UnitID::NONE;
                       }});
    const int firstAge = battle.Manager().NpcAge();
    const int firstGold = BattleWallet::Of(PLAYER).Gold();
    // The limit of 800 seconds lies below the battle time of 900, so the win must come from the
    // knock-out and not from the clock.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.Winner().has_value(); }, 800));

    EXPECT_EQ(battle.Winner(), ENEMY);
    EXPECT_TRUE(Spawner::Instance()->IsKnockOutTeam(PLAYER));
    EXPECT_GT(battle.Manager().NpcAge(), firstAge);
    EXPECT_GT(BattleWallet::Of(PLAYER).Gold(), firstGold);
}

TEST(WholeBattle, BothSidesTrainAgeAndFightUntilTheTimeRunsOut) {
    TestBattle battle({.sandbox = false, .edit = [](LevelData& level) {
                           level.battleTime = 50;
                           level.beginPlayerGold = 500;
                           level.beginNpcGold = 1500;
                           level.upgradeTimeLine = {5};
                       }});
    battle.Manager().HousesOf(PLAYER).UpgradeHouse();
    while (!battle.Winner()) PlayOneSecond(battle);

    EXPECT_EQ(battle.Manager().PlayerAge(), 1);
    EXPECT_EQ(battle.Manager().NpcAge(), 1);
    EXPECT_EQ(battle.Manager().TimeResult(), 50);
    EXPECT_GT(battle.Manager().Killed(), 0);
    for (const TeamID team : {PLAYER, ENEMY}) {
        // The living counts must agree with the unit lists, so a birth or death that one of them
        // misses shows up here.
        EXPECT_EQ(battle.Manager().ArmyOf(team).Alive() + battle.Manager().MinersOf(team).Alive(),
                  std::ssize(battle.Units(team)));
    }
}

TEST(WholeBattle, TheSameSeedGivesTheSameBattle) {
    const std::vector<float> first = Fingerprint(7);
    // The prints must match exactly, without a tolerance. The other seed is needed too, since
    // battles that ignored their seed would pass this check.
    EXPECT_EQ(Fingerprint(7), first);
    EXPECT_NE(Fingerprint(8), first);
}

TEST(WholeBattle, TenInARowLeaveNothingInUseAndNothingPilingUp) {
    TestBattle battle({.level = 12, .fps = 30, .sandbox = false});
    std::vector<int> liveObjects;
    for (int round = 0; round < 10; ++round) {
        battle.TowerOf(ENEMY, 0).TakeData(700);
        // Rounds last from 30 to 39 seconds, so the battle is left at a different moment each
        // time.
        for (int second = 0; second < 30 + round; ++second) PlayOneSecond(battle);

        // Every other battle is left without the screens' clean-up.
        if (round % 2 == 0) battle.Manager().CleanRoom();
        // Round 4 runs on for 6 seconds after its clean-up, which must bring nothing back into
        // use.
        battle.Run(round == 4 ? 6 : 0);
        Scenes::Load(static_cast<int>(SceneID::LOBBY_SCENE));
        battle.Run(1);
        EXPECT_EQ(PooledObjectsInUse(), 0) << "round " << round;
        liveObjects.push_back(SceneObject::LiveCount());
        battle.Replay();
    }
    EXPECT_THAT(liveObjects, testing::Each(liveObjects.front()));
}

TEST(LeavingABattle, CarriesNothingIntoTheNext) {
    TestBattle battle;
    auto& miner = battle.Spawn<Miner>(UnitID::MINER, PLAYER, {8, -35});
    auto& hero = battle.Spawn<Hero>(UnitID::HERO_1, PLAYER, {0, -20});
    ASSERT_TRUE(battle.RunUntil(
        [&] { return miner.CurrentUnitState() == &miner.UnitMoveBackHouseState(); }));
    hero.OnSelect();
    // The empty listeners are there to be counted: CleanRoom must drop them.
    hero.heroDieEvent.Add([] {});
    hero.HPChangedEvent.Add([] {});
    for (int i = 0; i < 5; ++i) hero.OnCommand();
    battle.Step(2);
    ASSERT_EQ(hero.baseAttack->id, IHero::SkillAttackId);

    // The miner is on its way home. CleanRoom empties its load, but the gold must not be paid in.
    const int gold = BattleWallet::Of(PLAYER).Gold();
    battle.Manager().CleanRoom();
    EXPECT_EQ(BattleWallet::Of(PLAYER).Gold(), gold);
    EXPECT_EQ(miner.CurrentProduction(), 0);
    EXPECT_EQ(miner.CurrentUnitState(), nullptr);
    EXPECT_FALSE(hero.selectionMark->IsActive());
    EXPECT_EQ(hero.heroDieEvent.ListenerCount() + hero.HPChangedEvent.ListenerCount(), 0);
    EXPECT_EQ(hero.baseAttack->id, IHero::NormalAttackId);
    EXPECT_EQ(hero.GetHeroSkillManager().SkillRate(), 0.25f) << "the charge is meant to stay";
}

TEST(Wallets, PayOnlyWhatTheyHaveAndOnlyThePlayersComplains) {
    TestBattle battle;
    int notices = 0;
    UserResourceManager::Instance()->GoldNotice.Add([&] { ++notices; });
    for (const TeamID team : {PLAYER, ENEMY}) {
        BattleWallet& wallet = BattleWallet::Of(team);
        std::vector<bool> answers;
        const auto note = [&](bool paid) { answers.push_back(paid); };
        wallet.InitGold(50);
        // A price of 51 is refused and leaves the 50 untouched; a price equal to the gold is paid
        // and leaves 0.
        wallet.BuyUnitByGold(51, note);
        wallet.UpgradeByGold(50, note);
        EXPECT_THAT(answers, ElementsAre(false, true));
        EXPECT_EQ(wallet.Gold(), 0);
    }
    // Both wallets refused once, but the player's refusal alone raises the notice.
    EXPECT_EQ(notices, 1);
}
