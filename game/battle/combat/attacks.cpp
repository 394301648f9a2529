/*
 * Deals a unit's blow at its target, if it has one: a slash strikes at once, while a ranged attack
 * fixes its aim and launches a pooled projectile.
 */
#include "game/battle/combat/attacks.h"

#include "game/battle/combat/projectiles.h"
#include "game/battle/units/soldier.h"

void SlashAttack::Attack(int /*attackerId*/) {
    const ITargetable* target = Owner().Target();
    if (!target) return;
    MakeAttackSound();
    Strike(target->Transform(), damage, &Owner());
    ChargeHero();
}

void RangedAttack::Attack(int /*attackerId*/) {
    const ITargetable* target = Owner().Target();
    if (!target) return;
    MakeAttackSound();
    // Stored before the launch, because both versions of Launch read it through TargetPos().
    targetPos = AimAt(*target);
    Launch(Projectile::Take(*arrowTemplate, projectileStartPos->Position(), Owner(), damage));
    ChargeHero();
}

Vec3 ShootAttack::AimAt(const ITargetable& target) const {
    const Vec3 feet = target.Position();
    return {feet.x, target.Height() / 2, feet.z};
}

void ShootAttack::Launch(Projectile& projectile) {
    projectile.Object().LookAt(TargetPos());
    projectile.FlyStraight(TargetPos(), speed);
}

void ArchiAttack::Launch(Projectile& projectile) {
    auto* shell = dynamic_cast<AOE*>(&projectile);
    if (shell) shell->landingEffect = subFX;

    const float distance = Distance(Position(), TargetPos());
    // A shell rises to half the distance and any other projectile to a quarter, so over 8 units
    // they peak at 4 and 2.
    power = distance * (shell ? 0.5f : 0.25f);
    projectile.FlyInArc(TargetPos(), power, ArcSeconds(distance, speed));
}
