#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/toggle.h"

namespace Zentha::Components {

/// A toggle group with a highlight that glides to the chosen toggle.
class CustomToggleGroup : public ToggleGroup {
public:
    Ref<Rectangle> dynamicBackground;

    /// Moves the highlight to the target's place and size; at once with a duration of 0.
    void SetTarget(Rectangle& target, float tweenDuration);

private:
    Transient<Tween> glide;
};

}  // namespace Zentha::Components
