#pragma once

#include "game/battle/combat/base_attack.h"

class Projectile;

/// Hurts the target at once.
class SlashAttack : public BaseAttack {
public:
    void Attack(int attackerId) override;
};

/// Sends a pooled projectile to where the target stands at that moment.
class RangedAttack : public BaseAttack, public IProjectileSource {
public:
    Ref<SceneObject> projectileStartPos;
    Template<Projectile> arrowTemplate;  ///< An `Arrow` or an `AOE`.
    float speed = 0.2f;

    /// The aim of the last shot.
    Vec3 TargetPos() const { return targetPos; }

    void Attack(int attackerId) override;
    void ShootFrom(SceneObject& hand) override { projectileStartPos = hand; }

private:
    virtual Vec3 AimAt(const ITargetable& target) const = 0;
    virtual void Launch(Projectile& projectile) = 0;

    Vec3 targetPos{0};
};

/// Shoots straight at the target's middle, at `speed` units a second.
class ShootAttack : public RangedAttack {
    Vec3 AimAt(const ITargetable& target) const override;
    void Launch(Projectile& projectile) override;
};

/// Lobs at the target's feet.
class ArchiAttack : public RangedAttack {
public:
    float power = 5;            ///< The height of the last arc.
    Template<Component> subFX;  ///< Optional; shown where a shell lands, at the size of its blast.

private:
    Vec3 AimAt(const ITargetable& target) const override { return target.Position(); }
    void Launch(Projectile& projectile) override;
};
