/*
 * Starts the computer's planning with a first evaluation and passes its orders on to the handlers
 * of the present battle.
 */
#include "game/battle/computer/planner/bot.h"

#include "engine/base/log_format.h"
#include "game/battle/computer/planner/my_g_world.h"
#include "game/battle/houses/buy_action_handler.h"
#include "game/battle/teams/war_command_handler.h"

void Bot::OnStart() {
    MyGAgent::OnStart();
    test = this;
    // The goal list starts empty, and without a goal the agent has nothing to plan for.
    GEvalueOpponent();
}

void Bot::Buy(UnitID unit, std::string_view logText) {
    Log::Info("{}{}", Object().Name(), logText);
    MyGWorld::Instance().GetBotBuyActionHandler().OnBuyUnitCommand(unit);
}

void Bot::Attack() { MyGWorld::Instance().GetBotWarComandHandler().OnAttackCommand(); }
void Bot::Defend() { MyGWorld::Instance().GetBotWarComandHandler().OnDefendCommand(); }
