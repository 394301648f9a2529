#pragma once

#include "game/battle/skills/base_skill.h"

class Projectile;

// Skills and skill records that none of the three heroes has.

/// Switches a `Blade` on for exactly one physics step.
class GoldenSlashSkill : public BaseSkill {
public:
    float radius = 0;
    float halfAngle = 0;
    Ref<SceneObject> bladeGO;

    void Attack(int attackerId) override;

private:
    void OnFixedStep() override;

    int physicsFrame = 0;
    bool justActive = false;
};

/// Lobs a projectile a fixed way ahead of the hero.
class ArrowStormSkill : public BaseSkill, public IProjectileSource {
public:
    Ref<SceneObject> projectileStartPos;
    Template<Projectile> spearTemplate;
    float power = 5;  ///< The height of the last arc.
    float speed = 0.2f;

    Vec3 TargetPos() const { return targetPos; }

    void Attack(int attackerId) override;
    void ShootFrom(SceneObject& hand) override { projectileStartPos = hand; }

private:
    Vec3 targetPos{0};
};

struct BaseSkillData {
    float triggerDamageTime = 0.5f;
    float reloadTime = 1.4f;
};

struct LongBowSkillData {
    float radious = 2;
    float halfAngle = 30;
    int damage = 10;
};
