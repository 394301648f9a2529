/*
 * Scripts the single steps of a soldier's behaviour. Begin sets up the animation, the walk or the
 * target, and OnUpdate watches for the step's end. The steps share the soldier's target: searches
 * set it, the approach and the attack read it. Complete, Cancel and ChangeState may enter another
 * step before they return, so they come last.
 */
#include "game/battle/states/soldier_substates.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "game/battle/units/soldier_interface.h"
#include "game/data/game_constant.h"

using namespace GameConstant;

void MoveToPositionState::Begin(ISoldier& context) {
    context.MoveToTeamPos();
    context.ChangeAnim(RUN_ANIMATION_STATE);
}

void MoveToPositionState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    if (!context.HasArrive()) return;
    context.StopMove();
    context.FaceToOpponentTeam();
    Complete();
}

void IdleState::Begin(ISoldier& context) {
    context.ResetAnimTrigger(RUN_ANIMATION_STATE);
    context.ChangeAnim(IDLE_ANIMATION_STATE);
}

void MoveForwardState::Begin(ISoldier& context) { context.ChangeAnim(RUN_ANIMATION_STATE); }

void MoveForwardState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    context.MoveForwardToOpponent();
    if (ITargetable* enemy = context.FirstEnemyInView()) {
        context.SetTarget(enemy);
        Complete();
    }
}

// With neither an invader nor the attack stance, the target stays as it was. Completing inside
// Begin enters the next substate within the same call, so a ring of several such searches and
// nothing else would never return.
void FindTargetState::Begin(ISoldier& context) {
    if (context.HasInvader()) {
        context.SetTarget(context.SeekEnemyInvaderTarget());
    } else if (context.IsStateTotalAttack()) {
        context.SetTarget(context.SeekEnemyTarget());
    } else {
        Log::Info("V2: Don't have any target !!!");
    }
    Complete();
}

void FindBuildingAttacker::Begin(ISoldier& context) {
    if (context.IsHouseUnderAttack()) {
        context.SetTarget(context.SeekBuildingAttacker());
    } else {
        Log::Info(" WTF... What is wrong in the last frame?!");
    }
    Complete();
}

void MoveToTargetState::Begin(ISoldier& context) { context.ChangeAnim(RUN_ANIMATION_STATE); }

void MoveToTargetState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    const ITargetable* target = context.Target();
    if (!target) return Cancel();

    context.TranslateToAttackableArea();
    if (!context.CheckFinishMove()) return;
    context.StopMove();
    context.FaceToTarget(target->Position());
    if (target->IsAlive()) {
        Complete();
    } else {
        Cancel();
    }
}

std::string_view AttackEnemyState::ID() const { return ATTACK_SUBSTATE_ID; }

void AttackEnemyState::Begin(ISoldier& context) {
    if (const ITargetable* target = context.Target()) context.FaceToTarget(target->Position());
    cycle.Begin(context.TriggerDamageMoment(), context.AttakSpeed());
    context.ResetAnimTrigger(RUN_ANIMATION_STATE);
    context.ChangeAnim(ATTACK_ANIMATION_STATE);
}

void AttackEnemyState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    const ITargetable* target = context.Target();
    // A target that dies in mid-cycle sends the unit back to its first substate, not on to the
    // next.
    if (!target || !target->IsAlive()) return Cancel();

    if (cycle.Advance(Clock::Delta())) {
        context.FaceToTarget(target->Position());
        context.Attack();
    }
    if (!cycle.IsOver()) return;
    // Life is checked again because the blow above may have ended it. The recall flag is needed as
    // this substate is already current: without it SwitchState would do nothing, and Begin would
    // not start a new cycle.
    if (target->IsAlive() && context.IsTargetInAttackRange()) {
        ChangeState(ATTACK_SUBSTATE_ID, true);
    } else {
        Complete();
    }
}
