#pragma once

#include <cmath>

#include "framework/core/waits/wait_events.h"

namespace Zentha::Common {

/// Counts frames, and works out their rate once a second.
class FPSCounter : public IUpdate {
public:
    void Update(float deltaTime) override {
        timeElapsed += deltaTime;
        ++countFrame;
        updated = timeElapsed >= 1;
        if (!updated) return;
        fps = static_cast<int>(std::lrint(static_cast<float>(countFrame) / timeElapsed));
        timeElapsed = 0;
        countFrame = 0;
    }

    /// 0 until the first second has passed.
    int Fps() const { return fps; }

    /// Whether the last step worked the rate out anew.
    bool Updated() const { return updated; }

    int id = 0;  ///< For its owner to tell it by.

private:
    int fps = 0;
    float timeElapsed = 0;
    int countFrame = 0;
    bool updated = false;
};

}  // namespace Zentha::Common
