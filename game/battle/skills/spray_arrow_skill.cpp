/*
 * Spreads arrows evenly about the hero's forward direction, all from one starting point and with
 * the same damage and speed.
 */
#include "game/battle/skills/spray_arrow_skill.h"

#include "engine/render/particle_effect.h"
#include "game/battle/combat/projectiles.h"
#include "game/battle/units/soldier.h"
#include "game/data/tables/upgrade_data.h"

void SprayArrowSkill::Load(const SprayArrawSkillData& data) {
    damage = data.damage;
    angle = data.angle;
    numberOfRay = data.numOfRay;
    moveLength = data.moveLength;
    arrowSpeed = data.arrowSpeed;
}

void SprayArrowSkill::Attack(int /*attackerId*/) {
    if (startSkillEffect) startSkillEffect->Play();
    MakeAttackSound();

    // There is one gap fewer than there are arrows, and a single arrow has none, which avoids
    // dividing by zero. An angle of 30 with 5 arrows gives gaps of 7.5 and yaws from -15 to 15.
    const float spacing = numberOfRay > 1 ? angle / static_cast<float>(numberOfRay - 1) : 0;
    const float firstYaw = -spacing * static_cast<float>(numberOfRay - 1) / 2;
    for (int ray = 0; ray < numberOfRay; ++ray) {
        const Quat turn = FromEuler({0, firstYaw + spacing * static_cast<float>(ray), 0});
        const Vec3 end = Position() + turn * Object().Forward() * moveLength + Axis::Up;
        Projectile::Take(*arrowTemplate, projectileStartPos->Position(), Owner(), damage)
            .FlyStraight(end, arrowSpeed);
    }
}
