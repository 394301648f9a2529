/*
 * Tests the planner that chains actions towards a goal, the beliefs it starts from, and the bots
 * that carry out its plans in battle. A Step describes an action by its cost, the one state it
 * needs and the one it gives, and AddAction turns it into a component of an agent. Some tests hand
 * such actions straight to MyGPlanner and read the plan back as a string of names. The others let
 * time run and judge a bot by the enemy team's population, stance and gold.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/computer/planner/bot.h"
#include "game/battle/computer/planner/bot_actions.h"
#include "game/battle/computer/planner/my_g_world.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/wallets.h"
#include "tests/game_support/test_battle.h"
#include "tests/support/engine_test.h"

namespace {

struct Step {
    std::string name;
    float cost;
    std::string needs;
    std::string gives;
};

// Each action lasts one second, which the timings in the tests below count on. An empty need
// leaves the preconditions empty, so such an action can open a plan.
template <class Action>
Action& AddAction(SceneObject& agent, const Step& step) {
    auto& action = agent.Add<Action>();
    action.actionName = step.name;
    action.cost = step.cost;
    action.duration = 1;
    if (!step.needs.empty()) action.preConditions = {{step.needs, 1}};
    action.afterEffects = {{step.gives, 1}};
    return action;
}

using Planner = EngineTest;

TEST_F(Planner, TakesTheCheapestChainAndTheLaterOfEquals) {
    struct Case {
        std::vector<Step> steps;
        std::string plan;
    };
    // Costs add up along a chain: c and b cost 2 and beat a at 5, but lose to a at 1. Of equals
    // the later wins. A belief held at 0 still meets a need for 1, as only its presence counts,
    // and a need that nothing gives leaves no plan.
    for (const auto& [steps, expected] : {
             Case{{{"a", 5, "", "goal"}, {"b", 1, "key", "goal"}, {"c", 1, "", "key"}}, "cb"},
             Case{{{"a", 1, "", "goal"}, {"b", 1, "key", "goal"}, {"c", 1, "", "key"}}, "a"},
             Case{{{"a", 1, "", "goal"}, {"b", 1, "", "goal"}}, "b"},
             Case{{{"a", 1, "believed", "goal"}}, "a"},
             Case{{{"a", 1, "key", "goal"}, {"b", 1, "", "other"}}, "none"},
         }) {
        MyGPlanner::Actions actions;
        Assemble([&] {
            SceneObject& agent = SceneObject::Create();
            agent.Add<MyGAgent>();
            for (const Step& step : steps) actions.emplace_back(AddAction<AFK>(agent, step));
        });

        const auto plan = MyGPlanner().plan(actions, {{"goal", 1}}, {{{"believed", 0}}});
        std::string names = plan ? "" : "none";
        for (const auto& action : plan.value_or(MyGPlanner::Plan{})) names += action->actionName;
        EXPECT_EQ(names, expected);
    }
}

TEST_F(Planner, ABeliefIsAddedWithAnyValueAndDroppedAtZero) {
    MyWorldStates beliefs;
    // The first change creates the belief even at 0, and the second leaves it at 0 and so drops
    // it. Then 2 creates it anew, -1 leaves 1, and another -1 reaches 0 and removes it.
    for (const auto& [change, held] :
         {std::pair{0, true}, {0, false}, {2, true}, {-1, true}, {-1, false}}) {
        beliefs.ModifyState("key", change);
        EXPECT_EQ(beliefs.HasState("key"), held) << change;
    }
}

TEST(Bot, RunsItsPlanStepByStepAndPaysNothing) {
    TestBattle battle;
    const int gold = BattleWallet::Of(TeamID::ENEMY).Gold();
    Assemble([] {
        SceneObject& agent = SceneObject::Create("Warlord");
        agent.Add<Bot>();
        // Added first but run second: it needs the army that only the recruiting step gives, so
        // the planner has to order the two.
        AddAction<TriggerWar>(agent, {"war", 1, "army", Bot::evaluated});
        AddAction<BuySolider>(agent, {"recruit", 1, "", "army"});
    });

    // The recruiting step is still under way, so nothing has been bought. A second later it is
    // over and the attack has been called, though the second step's own second is not yet up.
    battle.Run(0.5);
    EXPECT_EQ(battle.Manager().npcPopulation.Total(), 0);
    EXPECT_FALSE(battle.Team(TeamID::ENEMY).IsStateAttack());
    battle.Run(1);
    EXPECT_EQ(battle.Manager().npcPopulation.Total(), 1);
    EXPECT_TRUE(battle.Team(TeamID::ENEMY).IsStateAttack());
    EXPECT_EQ(BattleWallet::Of(TeamID::ENEMY).Gold(), gold);
}

TEST(Bot, SetsNewGoalsOnlyAgainstAForceWorthTheNameAndNoStrongerThanItsOwn) {
    struct Case {
        float player, bot;
        bool fights;
    };
    // Equal forces of 6 are enough to act. At 7 against 6 the player is stronger, and at 5 the
    // player's force is too small to answer, however large the bot's own.
    for (const auto [player, bot, fights] :
         {Case{6, 6, true}, Case{7, 6, false}, Case{5, 9, false}}) {
        SCOPED_TRACE(fmt::format("{} against {}", player, bot));
        TestBattle battle;
        MyGWorld::Instance().playerTotalWarPower = player;
        MyGWorld::Instance().botTotalWarPower = bot;
        Assemble([] {
            SceneObject& agent = SceneObject::Create("Warlord");
            agent.Add<Bot>();
            AddAction<EvalueOpponet>(agent, {"weigh", 1, "", Bot::evaluated});
            // Hiring and holding serve goals that exist only after the weighing step has set them,
            // so a miner or a defensive stance shows that it did.
            AddAction<BuyMiner>(agent, {"hire", 1, "isGoodCondition", "hasWar"});
            AddAction<DoDefense>(agent, {"hold", 1, "", "isDefence"});
        });
        // Starting from an attack makes the switch to defence visible; otherwise the team might
        // have been defending all along.
        battle.Team(TeamID::ENEMY).Attack();
        battle.Run(3);
        EXPECT_EQ(battle.Manager().npcMiner.Total(), fights ? 1 : 0);
        EXPECT_EQ(battle.Team(TeamID::ENEMY).IsStateDefend(), fights);
    }
}

TEST_F(Planner, APlanGoesOnPastAnActionThatThrows) {
    ExpectFailures(1);
    Ref<MyGAgent> agent;
    Ref<MyGAction> last;
    Assemble([&] {
        SceneObject& object = SceneObject::Create();
        agent = object.Add<MyGAgent>();
        // The last value makes the goal a one-time one, which is why the agent has no goals left
        // once the plan is through.
        agent->AddGoal({"goal", 1, true}, 1);
        // There is no battle around this agent, so the upgrade throws; that is the one failure
        // announced above.
        AddAction<UpgradeHouse>(object, {"upgrade", 1, "", "age"});
        last = AddAction<AFK>(object, {"wait", 1, "age", "goal"});
    });
    host->Run(0.5);
    // Already running after half a second: the step that threw does not use up its own second.
    EXPECT_TRUE(last->running);
    host->Run(1);
    EXPECT_TRUE(agent->Goals().empty());
    EXPECT_FALSE(agent->beliefs.HasState("goal")) << "effects serve the search only";

    // Carrying out a plan leaves the beliefs alone; the effects are written to them only by
    // calling this.
    last->ModifyEffect();
    EXPECT_TRUE(agent->beliefs.HasState("goal"));
}

TEST(Bot, TheBattlesOwnOnlyEverEvaluates) {
    TestBattle battle;
    // Long enough for the evaluation to complete, and still the bot has one goal, no units and a
    // defending team.
    battle.Run(35);
    EXPECT_TRUE(battle.log.Contains("Action completed: EVALUATE"));
    EXPECT_EQ(Bot::test->Goals().size(), 1u);
    EXPECT_TRUE(battle.Units(TeamID::ENEMY).empty());
    EXPECT_TRUE(battle.Team(TeamID::ENEMY).IsStateDefend());
}

}  // namespace
