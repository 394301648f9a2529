#pragma once

#include <string_view>

#include "game/battle/units/capabilities.h"

class UnitState;

/// All that a unit's states may ask of it and tell it to do.
class ISoldier : public IAnimation, public IUnitSpawnSound {
public:
    // Its states.

    /// Follows the rule of `SwitchState`.
    virtual void ChangeState(UnitState& newState, bool recallSeft = false) = 0;

    virtual UnitState& UnitSpawnState() = 0;
    virtual UnitState& UnitMoveToTeamState() = 0;
    virtual UnitState& UnitRescureBuildingState() = 0;
    virtual UnitState& UnitAttackState() = 0;
    virtual UnitState& UnitDefenceState() = 0;
    virtual UnitState& DieState() = 0;
    virtual UnitState& WinState() = 0;
    virtual UnitState& LostState() = 0;

    // Its side.

    virtual TeamID GetTeamID() const = 0;
    virtual bool IsStateTotalAttack() const = 0;
    virtual bool HasInvader() const = 0;
    virtual bool IsHouseUnderAttack() const = 0;

    // Its target. A search gives null when it finds nothing.

    /// Null also once the pool has reused the target.
    virtual ITargetable* Target() const = 0;
    virtual void SetTarget(ITargetable* value) = 0;

    /// The one that has been in view the longest.
    virtual ITargetable* FirstEnemyInView() const = 0;

    /// By its target rule among all opposing units; a tower when there are none.
    virtual ITargetable* SeekEnemyTarget() const = 0;
    virtual ITargetable* SeekEnemyInvaderTarget() const = 0;
    virtual ITargetable* SeekBuildingAttacker() const = 0;

    // Moving.

    /// Does nothing off the navigation mesh.
    virtual void MoveToPos(Vec3 targetPos) = 0;
    virtual void MoveToTeamPos() = 0;
    virtual void MoveForwardToOpponent() = 0;

    /// Heads for the target, or for the near wall of a tower.
    virtual void TranslateToAttackableArea() = 0;
    virtual void StopMove() = 0;

    /// Within its body size of the end of its path.
    virtual bool HasArrive() const = 0;

    /// Within its attack range of the end of its path.
    virtual bool CheckFinishMove() const = 0;

    virtual void FaceToTarget(Vec3 targetPos) = 0;
    virtual void FaceToOpponentTeam() = 0;

    // Fighting.

    /// The seconds that one blow takes, and the moment in them at which it lands.
    virtual float AttakSpeed() const = 0;
    virtual float TriggerDamageMoment() const = 0;

    virtual bool IsTargetInAttackRange() const = 0;
    virtual void Attack() = 0;

    /// Leaves the battle; the body stays until `EndDie` hands it back to the pool.
    virtual void BeginDie() = 0;
    virtual void EndDie() = 0;

    // Its animator.

    virtual void SetAnimFloat(std::string_view key, float value) = 0;
    virtual void ResetAnimTrigger(std::string_view key) = 0;

protected:
    ~ISoldier() = default;
};
