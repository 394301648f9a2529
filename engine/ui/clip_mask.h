#pragma once

#include "engine/ui/widget.h"

inline namespace engine {

/// Cuts everything below it to its rectangle, for the eye and for presses.
class ClipMask final : public Widget {
public:
    void Shade(Shading& shading) const override;
    bool LetsPressIn(Vec2 point, const Camera* camera) const override;
};

}  // namespace engine
