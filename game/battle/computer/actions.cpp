/*
 * Decides from the battle time and the size of the computer's army when an action is over, and
 * gives its order.
 */
#include "game/battle/computer/actions.h"

#include "game/battle/game_manager.h"
#include "game/battle/teams/war_command_handler.h"

namespace {

const UnitPopulation& Army() { return GameManager::Instance()->npcPopulation; }

}  // namespace

BaseAction::BaseAction(int amount, float endTime, ActionPriority priority, int maxUnit,
                       LimitType limitType)
    : amount(amount),
      lifeTimePoint(endTime),
      priority(priority),
      limitType(limitType),
      maxUnit(maxUnit) {}

bool BaseAction::CheckCondition(float time) {
    // Stored first, because IsSatisfy reads the time from the field.
    battleTime = time;
    return IsSatisfy();
}

bool BaseAction::CheckAmount() const { return Army().Alive() >= amount; }

bool BaseAction::IsSatisfy() const {
    switch (priority) {
        case ActionPriority::PARALAX: return IsAmountSatisfy() || IsTimeSatisfy();
        case ActionPriority::AMOUNT: return IsAmountSatisfy();
        case ActionPriority::TIME: return IsTimeSatisfy();
        case ActionPriority::COMBINE:
            // For an attack with amount 10 and end 30, at 31 an army of 10 or of none ends the
            // action, but one of 4 does not.
            return (Army().Alive() <= 0 || IsAmountSatisfy()) && IsTimeSatisfy();
    }
    return false;
}

bool BaseAction::NeedBuyMore() const {
    // TOTAL limits what was bought during this action, the other case the whole army; a maxUnit of
    // 0 allows no soldiers.
    return (limitType == LimitType::TOTAL ? soldierCount : Army().Total()) < maxUnit;
}

void BaseAction::Execute(const std::function<void()>& callback) {
    GameManager::Instance()->GetBotWarComandHandler().OnAttackCommand();
    callback();
}

// IsAmountSatisfy calls this override, so the inherited IsSatisfy waits for a shrinking army.
bool DefenceAction::CheckAmount() const { return Amount() >= Army().Alive(); }

void DefenceAction::Execute(const std::function<void()>& callback) {
    GameManager::Instance()->GetBotWarComandHandler().OnDefendCommand();
    callback();
}
