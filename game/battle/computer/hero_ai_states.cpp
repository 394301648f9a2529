/*
 * Times the hero's decisions as a cycle: think for a while, choose a destination, wait for
 * arrival, think again. An attack on the houses takes a shorter loop between choosing and
 * `DefState`.
 */
#include "game/battle/computer/hero_ai_states.h"

#include "engine/base/random.h"
#include "game/battle/computer/hero_ai.h"
#include "game/battle/units/hero.h"

void AIDefState::OnEnter(HeroAI& /*ai*/) { intervalTime = Random::Game().Float(minTime, maxTime); }

void AIDefState::OnUpdate(HeroAI& ai) {
    time += Clock::Delta();
    if (intervalTime <= time) ai.ChangeState(ai.ChooseMoveDestinationState());
}

void AIThinkingState::OnUpdate(HeroAI& ai) {
    if (ai.GetHero()->IsHouseUnderAttack()) return ai.ChangeState(ai.ChooseMoveDestinationState());
    AIDefState::OnUpdate(ai);
}

void AIChooseMoveDestinationState::OnUpdate(HeroAI& ai) {
    const Hero& hero = *ai.GetHero();
    if (hero.IsHouseUnderAttack()) {
        ai.MoveNear(hero.SeekBuildingAttacker());
        // This wait ignores the attack on purpose of pacing: `ThinkingState` would come straight
        // back while the attack lasts, and the hero would get a new order every few frames.
        return ai.ChangeState(ai.DefState());
    }
    if (hero.IsStateTotalAttack()) {
        ai.MoveRandomAtAttackState();
    } else if (hero.HasInvader()) {
        ai.MoveNear(hero.SeekEnemyInvaderTarget());
    } else {
        ai.MoveRandomAtDefenceState();
    }
    ai.ChangeState(ai.WaitFinishMovingState());
}

void AIWaitFinishMovingState::OnUpdate(HeroAI& ai) {
    if (ai.GetHero()->HasArrive()) ai.ChangeState(ai.ThinkingState());
}
