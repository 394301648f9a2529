/*
 * Gives the plan's steps their effect on the battle: `PrePerform` acts as a step starts,
 * `PostPerform` as its duration ends. An evaluation either asks for another one or sets the war
 * and defence goals, and the end of a war step asks for an evaluation again.
 */
#include "game/battle/computer/planner/bot_actions.h"

#include "engine/base/error.h"
#include "game/battle/computer/planner/bot.h"
#include "game/battle/computer/planner/my_g_world.h"

bool EvalueOpponet::PostPerform() {
    constexpr float NegligiblePower = 5;
    const MyGWorld& world = MyGWorld::Instance();
    const float opponent = world.playerTotalWarPower;
    // With 30 for the bot, a player's 20 leads to war, while 40 or 4 only leads to another
    // evaluation.
    if (opponent > world.botTotalWarPower || opponent <= NegligiblePower) {
        Bot::test->GEvalueOpponent();
    } else {
        Bot::test->GAttackOpponent();
        Bot::test->GDefendOpponent();
        Beliefs().ModifyState("isGoodCondition", 1);
    }
    return true;
}

bool BuyMiner::PostPerform() {
    playerAction->BuyMiner();
    return true;
}

bool BuySolider::PostPerform() {
    playerAction->BuyArchiUnit();
    cost = 10;
    return true;
}

bool TriggerWar::PrePerform() {
    playerAction->Attack();
    test = false;
    return true;
}

bool TriggerWar::PostPerform() {
    Bot::test->GEvalueOpponent();
    return true;
}

bool DoDefense::PrePerform() {
    playerAction->Defend();
    return true;
}

bool UpgradeHouse::PrePerform() { throw NotImplemented(); }
bool UpgradeHouse::PostPerform() { throw NotImplemented(); }
