#include "game/battle/skills/spare_skills.h"

#include "game/battle/combat/projectiles.h"
#include "game/battle/units/soldier.h"

void GoldenSlashSkill::Attack(int /*attackerId*/) {
    bladeGO->SetLayer(Object().Layer());
    bladeGO->SetActive(true);
    justActive = true;
}

// Triggers are tested after the fixed callbacks, so the blade must outlast the first of these.
void GoldenSlashSkill::OnFixedStep() {
    if (!justActive || physicsFrame++ == 0) return;
    physicsFrame = 0;
    bladeGO->SetActive(false);
    justActive = false;
}

void ArrowStormSkill::Attack(int /*attackerId*/) {
    constexpr float Reach = 15;
    targetPos = Position() + Reach * Object().Forward();
    power = Reach / 4;
    Projectile::Take(*spearTemplate, Position(), Owner(), damage)
        .FlyInArc(targetPos, power, ArcSeconds(Reach, speed));
}
