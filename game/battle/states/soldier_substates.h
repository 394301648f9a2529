#pragma once

#include "game/battle/states/blow_cycle.h"
#include "game/battle/states/unit_state.h"

/// Walks to the unit's place in its formation.
class MoveToPositionState : public UnitSubstate {
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Waits until its state is left.
class IdleState : public UnitSubstate {
    void Begin(ISoldier& context) override;
};

/// Marches on the enemy until one comes into view.
class MoveForwardState : public UnitSubstate {
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;
};

/// Picks an invader or, in attack stance, any enemy, and completes at once.
class FindTargetState : public UnitSubstate {
    void Begin(ISoldier& context) override;
};

/// Picks an attacker of the side's houses, and completes at once.
class FindBuildingAttacker : public UnitSubstate {
    void Begin(ISoldier& context) override;
};

/// Closes in on the target. Its death is noticed only on arrival.
class MoveToTargetState : public UnitSubstate {
protected:
    void OnUpdate(UnitState& owner, ISoldier& context) override;

private:
    void Begin(ISoldier& context) override;
};

/// Holds the unit for one update between its arrival and its first blow.
class ReloadState : public UnitSubstate {
    void OnUpdate(UnitState& /*owner*/, ISoldier& /*context*/) override { Complete(); }
};

/// Strikes again and again, while the target lives and is in reach.
class AttackEnemyState : public UnitSubstate {
public:
    std::string_view ID() const override;

private:
    void Begin(ISoldier& context) override;
    void OnUpdate(UnitState& owner, ISoldier& context) override;

    BlowCycle cycle;
};
