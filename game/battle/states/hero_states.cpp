/*
 * Drives a hero between guarding an area, walking to an ordered position and using a charged
 * skill. Guarding runs as substates that look for an enemy, close in, strike, or return to the
 * middle when there is nothing to fight. The states share the hero's target, destination and skill
 * queue, which they reach through the soldier they are given. A state change is the last thing a
 * method does here, so no step runs for a state already left.
 */
#include "game/battle/states/hero_states.h"

#include "engine/base/error.h"
#include "engine/scene/clock.h"
#include "game/battle/skills/base_skill.h"
#include "game/battle/skills/hero_skill_manager.h"
#include "game/battle/units/hero_interface.h"
#include "game/battle/units/soldier_interface.h"
#include "game/data/game_constant.h"

using namespace GameConstant;

namespace {

// Throws `std::bad_cast` for a soldier that is no hero, so these states fit heroes only.
IHero& HeroOf(ISoldier& context) { return dynamic_cast<IHero&>(context); }

/// Takes the nearest enemy in the defence area as the target. False when there is none.
bool SpotTarget(ISoldier& context) {
    ITargetable* target = HeroOf(context).FindTargetInDefenceArea();
    // A null result is stored as well, which clears the target of an earlier look.
    context.SetTarget(target);
    return target && target->IsAlive();
}

}  // namespace

void HeroCheckTargetState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    if (SpotTarget(context)) return Complete();
    ChangeState(HERO_MOVE_CENTER_AREA_SUBSTATE_ID);
}

std::string_view MoveToTargetInAreaState::ID() const {
    return HERO_MOVE_TO_TARGET_AREA_SUBSTATE_ID;
}

void MoveToTargetInAreaState::OnUpdate(UnitState& owner, ISoldier& context) {
    const ITargetable* target = context.Target();
    // The target's position is tested, not the hero's, so the hero gives up an enemy that runs out
    // of the area.
    if (target && HeroOf(context).IsInDefenceArea(target->Position())) {
        return MoveToTargetState::OnUpdate(owner, context);
    }
    context.StopMove();
    Cancel();
}

std::string_view HeroBackCenterAreaState::ID() const { return HERO_MOVE_CENTER_AREA_SUBSTATE_ID; }

void HeroBackCenterAreaState::Begin(ISoldier& context) {
    if (context.HasArrive()) return;
    context.ResetAnimTrigger(IDLE_ANIMATION_STATE);
    context.ChangeAnim(RUN_ANIMATION_STATE);
    context.MoveToPos(HeroOf(context).Destination());
}

void HeroBackCenterAreaState::OnUpdate(UnitState& /*owner*/, ISoldier& context) {
    if (SpotTarget(context)) return ChangeState(HERO_MOVE_TO_TARGET_AREA_SUBSTATE_ID);
    if (!context.HasArrive()) return;
    context.ResetAnimTrigger(RUN_ANIMATION_STATE);
    context.ChangeAnim(IDLE_ANIMATION_STATE);
}

void HeroSpawnState::OnEnter(ISoldier& context) {
    UnitState::OnEnter(context);
    context.ChangeAnim(IDLE_ANIMATION_STATE);
    context.FaceToOpponentTeam();
    IHero& hero = HeroOf(context);
    // The destination has to be set before the defend state starts, because that state walks back
    // to it.
    hero.SetDestination(dynamic_cast<ITargetable&>(context).Position());
    context.ChangeState(hero.GetHeroAreaDefendState());
}

void HeroMoveToPositionState::OnEnter(ISoldier& context) {
    UnitState::OnEnter(context);
    context.ResetAnimTrigger(IDLE_ANIMATION_STATE);
    context.ResetAnimTrigger(ATTACK_ANIMATION_STATE);
    context.ChangeAnim(RUN_ANIMATION_STATE);
    context.MoveToPos(HeroOf(context).Destination());
}

void HeroMoveToPositionState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    IHero& hero = HeroOf(context);
    if (hero.IsEnterDefenceArea()) context.ChangeState(hero.GetHeroAreaDefendState());
}

HeroAreaDefendState::HeroAreaDefendState() {
    SetSubstates({&heroCheckTarget, &moveToTargetState, &reloadState, &attackEnemyState,
                  &heroBackToCenterAreaTarget});
}

void HeroAreaDefendState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    IHero& hero = HeroOf(context);
    if (hero.HasAvailableSkill()) return context.ChangeState(hero.GetHeroExecuteSkillState());
    UnitState::OnUpdate(context);
}

void HeroExecuteSkillState::OnEnter(ISoldier& context) {
    UnitState::OnEnter(context);
    IHero& hero = HeroOf(context);
    hero.SwichAttackSystem(IHero::SkillAttackId);
    // Entering uses up one charge. The queue throws when it is empty, so `HasAvailableSkill` is
    // checked before each change to this state.
    hero.GetHeroSkillQueue().DequeueSkill();

    const auto* skill = dynamic_cast<BaseSkill*>(hero.GetAttackSystemByID(IHero::SkillAttackId));
    if (!skill) throw Error("A hero has no skill to use");
    cycle.Begin(skill->triggerDamageTime, skill->reloadTime);
    context.ChangeAnim(SKILL_1_ANIMATION_STATE);
}

void HeroExecuteSkillState::OnUpdate(ISoldier& context) {
    if (LeaveIfBattleEnded(context)) return;
    // The blow is tested before the end, so one long step can still land it. With a blow at 0.5
    // and a length of 1.4, a step of 2 seconds strikes once and then finishes.
    if (cycle.Advance(Clock::Delta())) context.Attack();
    if (!cycle.IsOver()) return;

    IHero& hero = HeroOf(context);
    // Changing to itself makes `OnEnter` take the next charge and restart the cycle.
    if (hero.HasAvailableSkill()) return context.ChangeState(*this, true);
    context.ChangeState(hero.GetHeroAreaDefendState());
}

void HeroExecuteSkillState::OnExit(ISoldier& context) {
    UnitState::OnExit(context);
    context.ResetAnimTrigger(SKILL_1_ANIMATION_STATE);
    // Puts the ordinary attack back however the skill ends, even when the battle's end cuts it
    // short.
    HeroOf(context).SwichAttackSystem(IHero::NormalAttackId);
}
