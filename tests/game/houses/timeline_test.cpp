/*
 * Runs the computer opponent against a scripted level and checks what it buys, when it attacks and
 * how it pays for new ages. A script replaces the level's rates, upgrade times, action rows and
 * starting gold before the battle is built; the computer then resumes and its purchases are
 * collected in a list. Tests advance the battle by steps or seconds and compare that list with the
 * wallet, the population counters and the state of the centre house. One test leaves the script
 * out and asks the attack and defence actions directly.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/computer/actions.h"
#include "game/battle/computer/new_npc.h"
#include "game/battle/computer/upgrade_action_manager.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/wallets.h"
#include "game/data/game_data.h"
#include "tests/game_support/test_battle.h"

namespace {

using enum UnitID;

// One entry of rates stands for one age, and one entry of upgrades is the time at which the next
// age falls due. The rows must not be empty, because the rates are written into the first of them.
struct Script {
    std::vector<LevelRate> rates;
    std::vector<float> upgrades{};
    // This default row ends at 9999, far beyond the running time of the tests that use it, and its
    // limit of 99 leaves the army size alone.
    std::vector<ActionData> rows{
        {.actionPriority = ActionPriority::TIME, .timeEnds = 9999, .maxUnit = 99}};
    int gold = 100'000;
};

/// The computer following a script on an empty field.
struct Computer : TestBattle {
    explicit Computer(const Script& script)
        : TestBattle({.edit = [=](LevelData& level) {
              // Ages count from 0, so three sets of rates give a highest age of 2.
              level.maxAge = static_cast<int>(script.rates.size()) - 1;
              level.beginNpcGold = script.gold;
              level.upgradeTimeLine = script.upgrades;
              level.actionTimeLine = script.rows;
              // The rates go in after the rows have been copied; the other way round, the copy
              // would overwrite them.
              level.actionTimeLine.front().levelRates = script.rates;
          }}) {
        // The listener is added before the computer resumes, so that its first order is recorded
        // too.
        houses.BuyUnit.Add([this](UnitID unit) { orders.push_back(unit); });
        SceneObject::FindAnywhere<NewNPC>()->Resume();
    }

    HouseControls& houses = Manager().HousesOf(TeamID::ENEMY);
    BattleWallet& wallet = BattleWallet::Of(TeamID::ENEMY);
    std::vector<UnitID> orders;
};

int PriceOf(UnitID unit) { return GameData::Current().talentTreeData.GetUnitPrice(unit); }
int FirstAgeCost() { return GameData::Current().upgradeAgeCosts[0]; }

TEST(Timeline, TheBookingCounterRunsOnUntilTheListWraps) {
    Computer computer({.rates = {{{{MELEE_1, 3}, {ARCHER_1, 2}}}}});
    computer.Manager().npcPopulation.SetLimit(99);
    const std::vector<UnitID> three(3, MELEE_1);
    const std::vector<UnitID> two(2, ARCHER_1);

    // The second archer counts towards the next round, whose melee entry then skips the archers.
    for (const auto& expected : {three, two, three, three, two}) {
        // Taking the list and leaving an empty one behind lets each step be compared on its own.
        computer.Step();
        EXPECT_EQ(std::exchange(computer.orders, {}), expected);
    }
}

TEST(Timeline, AFullArmyOrARowsLimitStopsSoldiersButNotMiners) {
    struct Case {
        int armyLimit, maxUnit, soldiers;
    };
    // Orders come in threes, so both limits fall inside a group: an army limit of 2 cuts the first
    // one short, and a row limit of 4 allows one soldier of the second.
    for (auto [armyLimit, maxUnit, soldiers] : {Case{2, 99, 2}, Case{99, 4, 4}}) {
        Computer computer({.rates = {{{{MELEE_1, 3}, {MINER, 1}}}},
                           .rows = {{.amount = -1, .timeEnds = 9999, .maxUnit = maxUnit}}});
        computer.Manager().npcPopulation.SetLimit(armyLimit);
        // Forty steps give the miners time to reach their own limit, which neither the army limit
        // nor the row limit lowers.
        computer.Step(40);
        const int miners = computer.Manager().npcMiner.Limit();
        EXPECT_EQ(std::ranges::count(computer.orders, MELEE_1), soldiers);
        EXPECT_EQ(std::ranges::count(computer.orders, MINER), miners);
        // The gold gone must match the orders exactly, so a refused soldier costs nothing.
        EXPECT_EQ(100'000 - computer.wallet.Gold(),
                  soldiers * PriceOf(MELEE_1) + miners * PriceOf(MINER));
    }
}

TEST(Timeline, ARowEndsByItsAmountItsTimeOrBoth) {
    using enum ActionPriority;
    struct Case {
        ActionPriority priority;
        int alive;
        float time;
        bool attackEnds, defenceEnds;
    };
    TestBattle battle;
    // With the thresholds 5 and 60, attack's amount test passes at 5 or more alive and defence's
    // at 5 or fewer, so exactly 5 ends both. Time has to be past 60: 60 does not count, 61 does.
    // PARALAX accepts either test, while COMBINE wants both, which is why 6 alive at 60 ends
    // nothing. With nobody alive, COMBINE ends an attack as well once the time is up.
    for (auto [priority, alive, time, attackEnds, defenceEnds] :
         {Case{PARALAX, 4, 60, false, true}, Case{PARALAX, 6, 60, true, false},
          Case{PARALAX, 4, 61, true, true}, Case{AMOUNT, 5, 0, true, true},
          Case{AMOUNT, 4, 61, false, true}, Case{TIME, 5, 60, false, false},
          Case{COMBINE, 6, 60, false, false}, Case{COMBINE, 6, 61, true, false},
          Case{COMBINE, 4, 61, false, true}, Case{COMBINE, 0, 61, true, true}}) {
        SCOPED_TRACE(fmt::format("{}, {} alive at {}", NameOf(priority), alive, time));
        // One battle serves all the cases, so the number alive is set anew for each.
        battle.Manager().npcPopulation.SetAlive(alive);
        EXPECT_EQ(AttackAction(5, 60, priority).CheckCondition(time), attackEnds);
        EXPECT_EQ(DefenceAction(5, 60, priority).CheckCondition(time), defenceEnds);
    }
}

TEST(Timeline, EachRowGivesItsOrderAtItsEndExceptTheLast) {
    const auto row = [](ActionType type, float end) {
        return ActionData{
            .actionType = type, .actionPriority = ActionPriority::TIME, .timeEnds = end};
    };
    // No gold means no purchases, which leaves the rows as the thing being watched.
    Computer computer({.rates = {{{{MELEE_1, 1}}}},
                       .rows = {row(ActionType::ATTACK, 1), row(ActionType::DEFENCE, 2),
                                row(ActionType::ATTACK, 3)},
                       .gold = 0});
    computer.Run(0.5);
    // The samples fall at 0.5, 1.5, 2.5 and 3.5 seconds, midway between row ends. The attack row
    // ending at 1 gives the order seen at 1.5, the defence row withdraws it at 2, and the last
    // row's attack at 3 is never given.
    for (const bool attacks : {false, true, false, false}) {
        EXPECT_EQ(computer.Team(TeamID::ENEMY).IsStateAttack(), attacks);
        computer.Run(1);
    }
}

TEST(Timeline, AnUpgradeWaitsForATrainingCentreAndIsPaidOnce) {
    const LevelRate miners{{{MINER, 1}}};
    Computer computer({.rates = {miners, miners, {{{MELEE_3, 1}}}}, .upgrades = {0.5f, 1}});
    computer.Run(2);
    ASSERT_EQ(computer.houses.CenterHouse().State(), HouseState::TRAINING);
    // Both upgrades are due by now, yet the gold spent is the price of the miners ordered and
    // nothing more: an upgrade is not charged while the centre is still training.
    EXPECT_EQ(100'000 - computer.wallet.Gold(), std::ssize(computer.orders) * PriceOf(MINER));

    EXPECT_TRUE(computer.RunUntil([&] { return computer.Manager().NpcAge() == 2; }, 120));
    computer.Step();
    // MELEE_3 appears in the third set of rates alone, so ordering it shows that the computer has
    // moved on to the rates of age 2.
    EXPECT_EQ(computer.orders.back(), MELEE_3);
}

TEST(Timeline, AMinerThatTheUpgradingCentreDropsIsRefunded) {
    const LevelRate miners{{{MINER, 1}}};
    Computer computer({.rates = {miners, miners}, .upgrades = {0}});
    computer.Run(2);
    ASSERT_EQ(computer.houses.CenterHouse().State(), HouseState::UPGRADE);
    // The upgrade is due at once and stops the centre's training. Had the dropped miner not been
    // paid back, the wallet would be short by its price as well.
    EXPECT_EQ(computer.wallet.Gold(), 100'000 - FirstAgeCost());
}

TEST(Timeline, ShortOfGoldForAnUpgradeItEmptiesItsQueuesAndSavesUp) {
    const LevelRate soldiers{{{MELEE_1, 1}}};
    Computer computer({.rates = {soldiers, soldiers}, .upgrades = {1}, .gold = 0});
    // One gold short of the upgrade still buys soldiers, so the queues are filled before the
    // upgrade falls due at 1 second.
    computer.wallet.SetGold(FirstAgeCost() - 1);
    computer.Run(0.5);
    ASSERT_GT(computer.Manager().npcPopulation.Total(), 0);

    computer.Run(1);
    EXPECT_EQ(computer.Manager().npcPopulation.Total(), 0);
    // The balance is back to where it began, so the queued soldiers were refunded in full and no
    // new ones were bought while saving.
    EXPECT_EQ(computer.wallet.Gold(), FirstAgeCost() - 1);

    // This adds the missing gold plus the price of one soldier. The next step can therefore start
    // the upgrade and still queue exactly one.
    computer.wallet.IncreaseGold(1 + PriceOf(MELEE_1));
    computer.Step();
    EXPECT_EQ(computer.houses.CenterHouse().State(), HouseState::UPGRADE);
    EXPECT_EQ(computer.Manager().npcPopulation.Total(), 1);
}

}  // namespace
