#pragma once

#include "engine/host/screen.h"
#include "engine/ui/scaler.h"

namespace Zentha::Components {

/// Has a scaler match the height on a screen wider than the standard, and the width on any other.
class ResolutionFixer : public Component {
public:
    Ref<Scaler> canvasScaler;  ///< In the mode `Scaling::Match`.
    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;

    void Fix() {
        const Vec2 screen = Screen::Size();
        const Vec2 standard(screenWithStandard, screenHeightStandard);
        canvasScaler->match = screen.x / screen.y > standard.x / standard.y ? 1 : 0;
    }

private:
    void OnEnable() override { Fix(); }
};

}  // namespace Zentha::Components
