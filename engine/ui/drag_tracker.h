#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/ui/pointer.h"

inline namespace engine {

class Rectangle;

/// Follows one dragging finger across a rectangle, in that rectangle's units.
class DragTracker {
public:
    bool IsActive() const { return finger.has_value(); }
    bool Follows(const PointerEvent& event) const { return finger == event.finger; }

    /// False while it follows another finger.
    bool Begin(const Rectangle& space, const PointerEvent& event);
    void Move(const Rectangle& space, const PointerEvent& event);
    void End() { finger.reset(); }

    /// Since the drag began.
    Vec2 Travel() const { return latest - start; }

    /// Per real second, smoothed over the last few frames.
    Vec2 Velocity() const { return velocity; }

private:
    std::optional<int> finger;
    Vec2 start{0};
    Vec2 latest{0};
    Vec2 velocity{0};
};

/// The share of a gap that is closed in this frame by something that eases at `rate` a real second.
float EasedShare(float rate);

}  // namespace engine
