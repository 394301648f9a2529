#pragma once

#include "game/battle/skills/base_skill.h"

inline namespace engine {
class ParticleEffect;
}
class Projectile;
struct SprayArrawSkillData;

/// Looses an even fan of arrows ahead of the hero.
class SprayArrowSkill : public BaseSkill {
public:
    float angle = 30;  ///< The width of the fan.
    int numberOfRay = 5;
    float moveLength = 6;
    float arrowSpeed = 110;
    Template<Projectile> arrowTemplate;
    Ref<SceneObject> projectileStartPos;
    Ref<ParticleEffect> startSkillEffect;  ///< Optional.

    void Load(const SprayArrawSkillData& data);
    void Attack(int attackerId) override;
};
