/*
 * Drives the computer's hero through a small state machine and turns the choices of its states
 * into move orders. Each frame of battle updates the current state, which calls back into this
 * object to order a move or to switch state. The move orders dereference the bound hero without a
 * check, so they count on `OnFrame` having found it alive.
 */
#include "game/battle/computer/hero_ai.h"

#include "engine/base/random.h"
#include "game/battle/game_manager.h"
#include "game/battle/teams/team_area.h"
#include "game/battle/units/hero.h"

Hero* HeroAI::GetHero() const {
    Hero* bound = hero.Get();
    return bound && bound->IsAlive() && bound->teamID == TeamID::ENEMY ? bound : nullptr;
}

void HeroAI::BindHero(Hero* newHero) { hero = newHero; }

void HeroAI::ChangeState(IUnitState<HeroAI>& newState, bool recallSeft) {
    SwitchState(states->current, newState, recallSeft, *this);
}

void HeroAI::OnFrame() {
    // Runs before any state does, so the states can dereference `GetHero()` in their updates.
    if (!GetHero()) return BindHero(nullptr);
    if (GameManager::Instance()->GetGameState() == GameState::BATTLE) {
        states->current->OnUpdate(*this);
    }
}

void HeroAI::Move(Vec3 distination) { hero->OrderMove(distination); }

void HeroAI::MoveNear(const ITargetable* target) {
    if (!target) return;
    const float reach = hero->AttackRange();
    const float x = target->Position().x + Random::Game().Float(-reach, reach);
    const float z = target->Position().z + Random::Game().Float(-reach, reach);
    Move({x, hero->Position().y, z});
}

void HeroAI::MoveRandomAtAttackState() {
    // About half of the calls roam. The others go for an enemy, and give no order if none is
    // found.
    if (Random::Game().Unit() > 0.5f) return Move(TeamArea::Instance()->RandomPosInEnemyArea());
    if (const ITargetable* target = hero->SeekEnemyTarget()) Move(target->Position());
}

void HeroAI::MoveRandomAtDefenceState() {
    Move(TeamArea::Instance()->RandomPosInTeamField(hero->teamID));
}

void HeroAI::MoveRandom() {
    if (hero->IsStateTotalAttack()) return MoveRandomAtAttackState();
    MoveRandomAtDefenceState();
}
