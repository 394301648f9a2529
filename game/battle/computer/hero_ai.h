#pragma once

#include "engine/base/transient.h"
#include "framework/core/singletons/singleton.h"
#include "game/battle/computer/hero_ai_states.h"
#include "game/battle/units/capabilities.h"

class Hero;

/// The autopilot of the computer's hero: it thinks for a while, picks a destination and sends the
/// hero there. What happens on the way and on arrival is up to the hero's own states.
class HeroAI : public Singleton<HeroAI> {
public:
    /// Null while there is none, and from its death on.
    Hero* GetHero() const;
    void BindHero(Hero* newHero);

    /// Follows the rule of `SwitchState`.
    void ChangeState(IUnitState<HeroAI>& newState, bool recallSeft = false);
    IUnitState<HeroAI>& ThinkingState() { return states->thinking; }
    IUnitState<HeroAI>& ChooseMoveDestinationState() { return states->chooseMoveDestination; }
    IUnitState<HeroAI>& WaitFinishMovingState() { return states->waitFinishMoving; }
    IUnitState<HeroAI>& DefState() { return states->def; }

    // Orders. They need a hero.

    void Move(Vec3 distination);

    /// To a random point within the hero's attack range of the target, if there is one.
    void MoveNear(const ITargetable* target);

    /// Either anywhere in the player's half, or to the hero's choice of enemy.
    void MoveRandomAtAttackState();
    void MoveRandomAtDefenceState();
    void MoveRandom();

private:
    struct States {
        IUnitState<HeroAI>* current = nullptr;
        AIChooseMoveDestinationState chooseMoveDestination;
        AIThinkingState thinking;
        AIWaitFinishMovingState waitFinishMoving;
        AIDefState def;
    };

    void OnStart() override { ChangeState(states->thinking); }
    void OnFrame() override;

    Transient<States> states;
    Ref<Hero> hero;  ///< Dropped at its death: the pool may hand the object to the player next.
};
