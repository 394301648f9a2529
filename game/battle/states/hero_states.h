#pragma once

#include "game/battle/states/blow_cycle.h"
#include "game/battle/states/soldier_substates.h"
#include "game/battle/states/unit_state.h"

// A hero's own states. It dies, wins and loses as a soldier does.
//
//     spawn -> area defence <-> skill;   an order -> move to position -> area defence

/// Looks once for an enemy in the defence area.
class HeroCheckTargetState : public UnitSubstate {
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Closes in on the target, unless it leaves the defence area.
class MoveToTargetInAreaState : public MoveToTargetState {
public:
    std::string_view ID() const override;

private:
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Returns to the middle of the defence area and keeps watch there.
class HeroBackCenterAreaState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Has the hero guard the point where it appeared.
class HeroSpawnState : public UnitState {
    void OnEnter(ISoldier& context) override;
};

/// Walks, whatever happens, until the destination is in view.
class HeroMoveToPositionState : public UnitState {
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;
};

/// Fights whatever enters the defence area. A charged skill interrupts it.
class HeroAreaDefendState : public UnitState {
public:
    HeroAreaDefendState();

private:
    void OnUpdate(ISoldier& context) override;

    HeroCheckTargetState heroCheckTarget;
    MoveToTargetInAreaState moveToTargetState;
    ReloadState reloadState;
    AttackEnemyState attackEnemyState;
    HeroBackCenterAreaState heroBackToCenterAreaTarget;
};

/// Uses the skill once for each queued charge.
class HeroExecuteSkillState : public UnitState {
    void OnEnter(ISoldier& context) override;
    void OnUpdate(ISoldier& context) override;
    void OnExit(ISoldier& context) override;

    BlowCycle cycle;
};
