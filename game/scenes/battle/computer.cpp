/*
 * Builds the computer player as one object whose components buy, keep the timeline and age the
 * houses, and returns the driver that refers to two of them. The houses report a finished upgrade
 * to the ageing and buying components. A child object carries the bot.
 */
#include "game/scenes/battle/computer.h"

#include "game/battle/computer/battle_state_manager.h"
#include "game/battle/computer/buy_action_manager.h"
#include "game/battle/computer/new_npc.h"
#include "game/battle/computer/planner/bot.h"
#include "game/battle/computer/planner/bot_actions.h"
#include "game/battle/computer/upgrade_action_manager.h"
#include "game/battle/houses/house_controls.h"

namespace {

/// The bot's orders cost nothing, so for a fair battle it is given no action but the evaluation.
void AddBot(SceneObject& object) {
    object.Add<Bot>();
    auto& evaluation = object.Add<EvalueOpponet>();
    evaluation.actionName = "Evaluate";
    evaluation.duration = 10;
    evaluation.afterEffects = {{Bot::evaluated, 1}};
}

}  // namespace

NewNPC& AddComputer(HouseControls& houses) {
    SceneObject& object = SceneObject::Create("Computer");
    auto& buying = object.Add<BuyActionManager>();
    auto& timeline = object.Add<BattleStateManager>();
    auto& ageing = object.Add<UpgradeActionManager>();
    timeline.buyActionManager = buying;
    ageing.battleStateManager = timeline;
    houses.OnUpgradeDone.Bind(ageing, &UpgradeActionManager::OnUpgradeSuccess);
    houses.OnUpgradeDone.Bind(buying, &BuyActionManager::OnUpgradeSucces);

    // Added last, since components start in the order they are added and this one refers to the
    // ageing and the timeline.
    auto& driver = object.Add<NewNPC>();
    driver.upgradeActionManager = ageing;
    driver.battleStateManager = timeline;

    AddBot(object.AddChild("Bot"));
    return driver;
}
