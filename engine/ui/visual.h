#pragma once

#include "engine/base/color.h"
#include "engine/ui/widget.h"

inline namespace engine {

class QuadBatch;

/// Something of the interface that is seen and may be pressed. Later siblings lie on top.
class Visual : public Widget {
public:
    Color color;

    /// Whether a press stops here, whatever the alpha. On for images, off for labels.
    bool takesPresses = true;
    Vec2 touchPadding{0};      ///< Widens the touch area on each side.
    float leastTouchSize = 0;  ///< Widens the touch area to at least this on both axes.

    void SetAlpha(float alpha) { color.a = alpha; }

    /// In the object's own space.
    Area TouchArea() const {
        const Area area = Rect().LocalArea();
        const Vec2 padding = glm::max(touchPadding, (leastTouchSize - area.Size()) / 2.0f);
        return {area.min - padding, area.max + padding};
    }

    /// Adds its shapes to a batch that is set to the object's own space.
    virtual void Draw(QuadBatch& batch, const Shading& shading) const = 0;
};

}  // namespace engine
