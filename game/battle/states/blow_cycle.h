#pragma once

#include <utility>

/// The timing of one blow or one use of a skill: it lands once, some way into the cycle.
class BlowCycle {
public:
    void Begin(float blowTime, float duration) {
        *this = {};
        triggerDamageTime = blowTime;
        totalAttackDuration = duration;
    }

    /// True in the step in which the blow lands.
    bool Advance(float seconds) {
        elapseTime += seconds;
        return elapseTime > triggerDamageTime && std::exchange(hasAttack, false);
    }

    bool IsOver() const { return elapseTime > totalAttackDuration; }

private:
    float elapseTime = 0;
    float triggerDamageTime = 0;
    float totalAttackDuration = 0;
    bool hasAttack = true;
};
