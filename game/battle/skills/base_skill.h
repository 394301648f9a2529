#pragma once

#include <string>

#include "game/battle/combat/base_attack.h"

/// The attack that a hero makes with a full charge. It charges nothing itself.
class BaseSkill : public BaseAttack {
public:
    std::string description = "blasss....";
    float triggerDamageTime = 0.5f;  ///< Seconds into one use at which it lands,
    float reloadTime = 1.4f;         ///< and that one use takes.

    virtual void SetSkillData() {}
};
