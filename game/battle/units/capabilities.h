#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/data/identifiers.h"

// The roles that units, towers and mines play for one another.

inline namespace engine {
class SceneObject;
}
struct BaseUpgradeData;

class IHealth {
public:
    virtual int HP() const = 0;
    virtual void SetHP(int value) = 0;

    /// Takes a blow. The dead take none.
    virtual void TakeData(int damage) = 0;

protected:
    ~IHealth() = default;
};

class ITeam {
public:
    /// Joins that side.
    virtual void SetTeamRelateData(TeamID team) = 0;

protected:
    ~ITeam() = default;
};

class IAnimation {
public:
    /// Sets that trigger of the animator.
    virtual void ChangeAnim(std::string_view animName) = 0;

protected:
    ~IAnimation() = default;
};

/// A unit or a tower. To remember one beyond the present frame, use a `TargetHandle`.
class ITargetable {
public:
    virtual SceneObject& Transform() const = 0;
    virtual Vec3 Position() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool value) = 0;

    /// Straight shots aim at half of it.
    virtual float Height() const = 0;
    virtual void SetHeight(float value) = 0;

    /// Goes up each time the pool brings the object back as another unit.
    virtual int Life() const = 0;

protected:
    ~ITargetable() = default;
};

/// Remembers a target for one life: it still gives the corpse, but never the pool's next use of it.
class TargetHandle {
public:
    TargetHandle() = default;
    TargetHandle(ITargetable* target) : target(target), life(target ? target->Life() : 0) {}

    ITargetable* Get() const {
        ITargetable* held = target.Get();
        return held && held->Life() == life ? held : nullptr;
    }

private:
    Ref<ITargetable> target;
    int life = 0;
};

/// Something too big to walk into the middle of.
class IWall {
public:
    /// Where a unit coming from `unitPos` touches it.
    virtual Vec3 GetContactPoin(Vec3 unitPos) const = 0;

protected:
    ~IWall() = default;
};

/// Keeps track of who is attacking it.
class IAttackerMarker {
public:
    virtual const std::vector<Ref<ITargetable>>& Attackers() const = 0;
    virtual void MarkAsAttacker(ITargetable* attacker) = 0;
    virtual void UnMarkAttacker(ITargetable* attacker) = 0;

protected:
    ~IAttackerMarker() = default;
};

/// Clears the fog of war round a point. This game has no fog, so its units ignore it.
class IRevealer {
public:
    virtual void Ease(Vec3 position, float radius, float alpha, bool blendAlpha, float duration,
                      float smooth, float restoreDelay, float restoreDuration) = 0;

protected:
    ~IRevealer() = default;
};

class ILoadUnitData {
public:
    /// Takes its stats from a level row. Throws when the row is of the wrong kind.
    virtual void Load(const BaseUpgradeData& unitData) = 0;

protected:
    ~ILoadUnitData() = default;
};

class IUnitSpawnSound {
public:
    virtual void MakeSpawnSound() = 0;

protected:
    ~IUnitSpawnSound() = default;
};
