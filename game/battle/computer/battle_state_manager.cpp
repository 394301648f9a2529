/*
 * Runs the computer's timeline one action at a time. SetAction fills the list and enters the first
 * action; each OnUpdate then books units and asks the action whether it is over, and if so the
 * action gives its order and calls back to enter the next. The list owns the actions, and the
 * current one is a plain pointer to one of them.
 */
#include "game/battle/computer/battle_state_manager.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/battle/computer/buy_action_manager.h"
#include "game/battle/computer/upgrade_action_manager.h"
#include "game/battle/game_manager.h"
#include "game/data/records/level_data.h"

namespace {

template <class Action>
std::unique_ptr<IAction> Make(const ActionData& row) {
    return std::make_unique<Action>(row.amount, row.timeEnds, row.actionPriority, row.maxUnit,
                                    row.limitType);
}

}  // namespace

void BattleStateManager::SetAction() {
    const std::vector<ActionData>& rows =
        GameManager::Instance()->PlayingLevelData().actionTimeLine;
    for (const ActionData& row : rows) {
        const bool attacks = row.actionType == ActionType::ATTACK;
        actions->push_back(attacks ? Make<AttackAction>(row) : Make<DefenceAction>(row));
        actions->back()->SetRate(At(rows.front().levelRates, 0));
    }
    ChangeAction(*At(*actions, 0), false);
}

void BattleStateManager::OnUpdate(float battleTime) {
    IAction* action = CurrentAction();
    if (!action) return;
    action->OnUpdate(battleTime);
    // While this flag is set the buying stops, but the timeline runs on.
    if (!UpgradeActionManager::Instance()->isWaitForUpdate) buyActionManager->BookUnit(*action);
    if (!action->CheckCondition(battleTime)) return;

    // With three actions the index goes to 1, 2 and 3, and at 3 it returns before Execute.
    if (++currentActionIndex >= actions->size()) {
        return Log::Info(" ------------- Ran out action -------------");
    }
    action->Execute([this] { ChangeAction(*At(*actions, currentActionIndex), false); });
}

void BattleStateManager::ChangeAction(IAction& newState, bool recallSeft) {
    if (CurrentAction() == &newState && !recallSeft) return;
    // The old action leaves while it is still current, and the new one is current by the time it
    // enters.
    if (CurrentAction()) CurrentAction()->OnExit(*this);
    *currentAction = &newState;
    newState.OnEnter(*this);
}

void BattleStateManager::OnDiscardRequest() { buyActionManager->Discard(CurrentAction()); }
