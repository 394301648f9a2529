#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/battle/units/capabilities.h"

/// Keeps a list of what is within its range.
template <class T>
class IEye {
public:
    /// In the order they came.
    virtual const std::vector<Ref<T>>& InRangeUnit() const = 0;
    virtual bool IsUnitInRange(const T* unit) const = 0;
    virtual bool HasEnemyInRange() const = 0;
    virtual void AddUnit(T& unit) = 0;
    virtual void RemoveUnit(T& unit) = 0;
    virtual void SetRange(float range) = 0;

    /// Forgets them all, without exit events.
    virtual void Refresh() = 0;

protected:
    ~IEye() = default;
};

/// The sensor of a unit or tower. Its layer lets it see only the other side.
class Eye : public Component, public IEye<ITargetable>, public ITeam, public TriggerListener {
public:
    Event<ITargetable*> enemyEnterEvent;
    Event<ITargetable*> enemyExitEvent;  ///< Also for one that was dead when it came.
    Ref<SphereCollider> collider;

    const std::vector<Ref<ITargetable>>& InRangeUnit() const override { return enemiesInRange; }
    bool IsUnitInRange(const ITargetable* unit) const override;
    bool HasEnemyInRange() const override { return !enemiesInRange.empty(); }
    void AddUnit(ITargetable& unit) override;
    void RemoveUnit(ITargetable& unit) override;
    void SetRange(float range) override { collider->radius = range; }
    void Refresh() override { enemiesInRange.clear(); }
    void SetTeamRelateData(TeamID team) override;

private:
    void OnCreate() override;
    void OnEntered(Collider& other) override;
    void OnExited(Collider& other) override;

    std::vector<Ref<ITargetable>> enemiesInRange;
};
