#pragma once

#include "game/battle/skills/base_skill.h"

inline namespace engine {
class ParticleEffect;
}
class Spear;
struct SpearSkillData;

/// Throws a spear through everything in a line ahead of the hero.
class SpearThrowSkill : public BaseSkill {
public:
    Template<Spear> spearTemplate;
    float speed = 50;
    float reducePercent = 0.2f;
    float length = 0;
    Ref<ParticleEffect> starSkillFX;  ///< Optional; its particles stay where they were thrown.

    /// The end of the last throw.
    Vec3 TargetPos() const { return targetPos; }

    void Load(const SpearSkillData& data);
    void Attack(int attackerId) override;

private:
    Vec3 targetPos{0};
};
