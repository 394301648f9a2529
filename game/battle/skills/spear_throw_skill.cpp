/*
 * Copies a spear from the template on each attack and sends it straight ahead with the skill's
 * current numbers.
 */
#include "game/battle/skills/spear_throw_skill.h"

#include "engine/render/particle_effect.h"
#include "game/battle/combat/projectiles.h"
#include "game/battle/units/soldier.h"
#include "game/data/tables/upgrade_data.h"

void SpearThrowSkill::Load(const SpearSkillData& data) {
    damage = data.damage;
    reducePercent = data.damageReducePercent;
    length = data.length;
    speed = data.speed;
}

void SpearThrowSkill::Attack(int /*attackerId*/) {
    MakeAttackSound();
    if (starSkillFX) starSkillFX->Play();
    targetPos = Position() + length * Object().Forward();

    // The copy gets its own damage and side before it flies, so a later `Load` does not change it.
    Spear& spear = Copy(*spearTemplate);
    spear.Object().SetPosition(Position());
    spear.damage = damage;
    spear.reducePercent = reducePercent;
    spear.JoinSideOf(Owner());
    spear.FlyStraight(targetPos, speed);
}
