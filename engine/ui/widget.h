#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rectangle.h"

inline namespace engine {

class Camera;

/// How things are drawn, as passed down the tree of a canvas.
struct Shading {
    const Camera* camera = nullptr;
    Color tint;
    bool greyscale = false;
    std::optional<Area> clip;  ///< In screen pixels.

    /// Moves world positions for the eye only, so that a pressed button keeps its touch area.
    float scale = 1;
    Vec3 shift{0};
};

/// A component of the interface: one that lives on a rectangle.
class Widget : public Component {
public:
    /// The object's rectangle, which is added if it is missing.
    Rectangle& Rect() const {
        if (!rectangle) rectangle = Rectangle::Of(Object());
        return *rectangle;
    }

    /// Changes how this object and all below it are drawn.
    virtual void Shade(Shading& /*shading*/) const {}

    /// False keeps a press at that screen point from this object and all below it.
    virtual bool LetsPressIn(Vec2 /*point*/, const Camera* /*camera*/) const { return true; }

private:
    mutable Ref<Rectangle> rectangle;
};

}  // namespace engine
