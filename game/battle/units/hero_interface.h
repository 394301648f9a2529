#pragma once

#include "engine/base/math.h"

class BaseAttack;
class HeroSkillQueue;
class ITargetable;
class UnitState;

/// What a hero's states need of it beyond `ISoldier`. Its defence area is the circle of its view
/// range round its destination.
class IHero {
public:
    // The ids of its two attack systems.
    static constexpr int NormalAttackId = 2;
    static constexpr int SkillAttackId = 3;

    virtual Vec3 Destination() const = 0;
    virtual void SetDestination(Vec3 value) = 0;
    virtual bool IsEnterDefenceArea() const = 0;
    virtual bool IsInDefenceArea(Vec3 point) const = 0;
    virtual ITargetable* FindTargetInDefenceArea() const = 0;

    virtual UnitState& GetHeroMoveToPositionState() = 0;
    virtual UnitState& GetHeroExecuteSkillState() = 0;
    virtual UnitState& GetHeroAreaDefendState() = 0;

    virtual HeroSkillQueue& GetHeroSkillQueue() = 0;
    virtual bool HasAvailableSkill() = 0;

    /// Null when it has none with that id.
    virtual BaseAttack* GetAttackSystemByID(int attackId) const = 0;
    virtual void SwichAttackSystem(int attackId) = 0;

protected:
    ~IHero() = default;
};
