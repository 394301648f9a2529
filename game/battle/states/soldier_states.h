#pragma once

#include "game/battle/states/soldier_substates.h"
#include "game/battle/states/unit_state.h"

// A soldier's states. Every change of mind goes by way of the formation:
//
//     spawn -> rescue -> move to team <-> attack, defence
//
// and any of these gives way to victory or defeat at the battle's end, or to death.

/// Sends a new soldier to the houses if they are under attack, else to its formation.
class SoldierSpawnState : public UnitState {
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;
};

/// Walks to the formation and waits there for an attack order or an invader.
class SoldierMoveToTeamState : public UnitState {
public:
    SoldierMoveToTeamState();

private:
    void OnUpdate(ISoldier& context) override;

    MoveToPositionState moveToPositionState;
    IdleState idleState;
};

/// Finds a target in the way of `FindState`, closes in and strikes.
template <class FindState>
class SoldierFightState : public UnitState {
public:
    SoldierFightState() {
        SetSubstates({&findTargetState, &moveToTargetState, &reloadState, &attackEnemyState});
    }

private:
    FindState findTargetState;
    MoveToTargetState moveToTargetState;
    ReloadState reloadState;
    AttackEnemyState attackEnemyState;
};

/// Lasts while the side is in attack stance.
class SoldierAttackState : public SoldierFightState<MoveForwardState> {
    void OnUpdate(ISoldier& context) override;
};

/// Lasts while there are invaders.
class SoldierDefenceState : public SoldierFightState<FindTargetState> {
    void OnUpdate(ISoldier& context) override;
};

/// Lasts while a house is under attack.
class SoldierBuildingRescureState : public SoldierFightState<FindBuildingAttacker> {
    void OnUpdate(ISoldier& context) override;
};

/// Leaves the body on the field for a while, then hands it back to the pool.
class SoldierDieState : public UnitState {
public:
    static constexpr float deathVisibleTime = 2;

private:
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;

    float colapseTime = 0;
};

class SolderVictoryState : public UnitState {
    void OnEnter(ISoldier& context) override;
};

class SoliderLoseState : public UnitState {
    void OnEnter(ISoldier& context) override;
};
