#pragma once

#include "engine/base/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

/// Keeps a smoothed frame time, whose inverse is a frame rate steady enough to read.
class DisplayFPS : public Component {
public:
    float DeltaTime() const { return deltaTime; }

private:
    void OnFrame() override { deltaTime = Lerp(deltaTime, Clock::Delta(), 0.1f); }

    float deltaTime = 0;
};
