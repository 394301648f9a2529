#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/battle/units/capabilities.h"
#include "game/battle/units/game_unit.h"

inline namespace engine {
class Collider;
class ParticleEffect;
}  // namespace engine
class HealthBar;

enum class TowerType { CENTER, TRAINER };

/// The hit points of a house. Its fall is a point for the other side and, for a side's key tower,
/// the end of the battle.
class Tower : public GameUnit,
              public ITargetable,
              public IHealth,
              public IWall,
              public IAttackerMarker {
public:
    TowerType towerType = TowerType::TRAINER;
    Event<> DieEvent;
    Event<float> HPChangedEvent;       ///< The fraction left.
    Ref<SceneObject> healthTransform;  ///< Where its health bar floats.
    Template<HealthBar> healthTemplate;

    /// Takes the present hit points as the full ones. Its house calls this at set-up.
    void InitHealthBar();

    int HP() const override { return hp; }
    void SetHP(int value) override;
    float HPPercent() const;
    void TakeData(int damage) override;
    void Die();

    /// Moves to the damage stage of that fraction of its hit points.
    void CheckState(float fraction);
    void ChangeState(TowerState state, ParticleEffect* vfx);
    TowerState GetTowerState() const { return towerState; }

    SceneObject& Transform() const override { return Object(); }
    Vec3 Position() const override { return Object().Position(); }
    bool IsAlive() const override { return isAlive; }

    /// A fallen tower moves to a layer that no sensor or projectile meets.
    void SetIsAlive(bool value) override;
    float Height() const override { return height; }
    void SetHeight(float value) override { height = value; }
    int Life() const override { return 0; }

    Vec3 GetContactPoin(Vec3 unitPos) const override;

    /// An attacker counts only while the tower's eye sees it.
    const std::vector<Ref<ITargetable>>& Attackers() const override { return attackerList; }
    void MarkAsAttacker(ITargetable* attacker) override;
    void UnMarkAttacker(ITargetable* attacker) override;

private:
    void OnCreate() override;

    Ref<Collider> collider;
    Ref<HealthBar> healthBar;
    Ref<ParticleEffect> vfx_State;
    std::vector<Ref<ITargetable>> attackerList;
    TowerState towerState = TowerState::FullHP;
    float height = 1;
    int hp = 0;
    int maxHp = 0;
    bool isAlive = false;
};
