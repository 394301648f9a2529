/*
 * Decides on each update whether a living soldier should change state; if not, the formation and
 * fighting states let their substates act. The battle's end is tested first, then the conditions
 * that keep the state going. Dying, winning and losing stand apart: they make no such tests and
 * just play out.
 */
#include "game/battle/states/soldier_states.h"

#include "engine/scene/clock.h"
#include "game/battle/units/soldier_interface.h"
#include "game/data/game_constant.h"

using namespace GameConstant;

namespace {

// Ends a fight whose cause has gone. The target is dropped, so the soldier does not carry an old
// one back to its formation.
void StandDown(ISoldier& context) {
    context.ChangeState(context.UnitMoveToTeamState());
    context.SetTarget(nullptr);
}

}  // namespace

void SoldierSpawnState::OnEnter(ISoldier& context) {
    UnitState::OnEnter(context);
    if (context.GetTeamID() == TeamID::PLAYER) context.MakeSpawnSound();
}

void SoldierSpawnState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    context.ChangeState(context.IsHouseUnderAttack() ? context.UnitRescureBuildingState()
                                                     : context.UnitMoveToTeamState());
}

SoldierMoveToTeamState::SoldierMoveToTeamState() {
    SetSubstates({&moveToPositionState, &idleState});
}

void SoldierMoveToTeamState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    // An attack order outranks an invader when both hold.
    if (context.IsStateTotalAttack()) return context.ChangeState(context.UnitAttackState());
    if (context.HasInvader()) return context.ChangeState(context.UnitDefenceState());
    UnitState::OnUpdate(context);
}

void SoldierAttackState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    if (!context.IsStateTotalAttack()) return context.ChangeState(context.UnitMoveToTeamState());
    UnitState::OnUpdate(context);
}

void SoldierDefenceState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    if (!context.HasInvader()) return StandDown(context);
    UnitState::OnUpdate(context);
}

void SoldierBuildingRescureState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    if (!context.IsHouseUnderAttack()) return StandDown(context);
    UnitState::OnUpdate(context);
}

void SoldierDieState::OnEnter(ISoldier& context) {
    // Without this reset a second death in the same state object would start with the time of the
    // first, and the body would vanish early.
    colapseTime = 0;
    context.ResetAnimTrigger(IDLE_ANIMATION_STATE);
    context.ResetAnimTrigger(ATTACK_ANIMATION_STATE);
    context.ResetAnimTrigger(RUN_ANIMATION_STATE);
    context.BeginDie();
}

void SoldierDieState::OnUpdate(ISoldier& context) {
    colapseTime += Clock::Delta();
    // Steps of 0.5 seconds reach the limit of 2 on the fourth update.
    if (deathVisibleTime <= colapseTime) context.EndDie();
}

void SolderVictoryState::OnEnter(ISoldier& context) {
    context.StopMove();
    context.ChangeAnim(VICTORY_ANIMATION_STATE);
}

void SoliderLoseState::OnEnter(ISoldier& context) {
    context.StopMove();
    context.ChangeAnim(FAIL_ANIMATION_STATE);
}
