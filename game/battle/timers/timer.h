/*
 * Sums frame time while alive and goes dead once the sum reaches the life time.
 */
#pragma once

#include "engine/scene/clock.h"

/// A life time that its owner counts off, frame by frame.
class Timer {
public:
    explicit Timer(float lifeTime = 5) : lifeTime(lifeTime) {}

    bool IsAlive() const { return isAlive; }
    void SetAlive(bool value) { isAlive = value; }

    // Clears the time already spent, which SetAlive(true) would keep.
    void Wake() {
        isAlive = true;
        colapseTime = 0;
    }

    void UpdateLifeTime() {
        if (!isAlive) return;
        colapseTime += Clock::Delta();
        isAlive = colapseTime < lifeTime;
    }

    void Sleep() { isAlive = false; }

private:
    float lifeTime;
    float colapseTime = 0;
    bool isAlive = false;
};
