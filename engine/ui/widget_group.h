#pragma once

#include "engine/ui/widget.h"

inline namespace engine {

/// A canvas group: passes alpha, usability and blocking down to everything below it.
class WidgetGroup final : public Widget {
public:
    float alpha = 1;
    bool usable = true;        ///< False: controls below still catch presses, but ignore them.
    bool takesPresses = true;  ///< False: presses go through to whatever lies behind.

    void Shade(Shading& shading) const override { shading.tint.a *= ClampToUnit(alpha); }
    bool LetsPressIn(Vec2, const Camera*) const override { return takesPresses; }
};

}  // namespace engine
