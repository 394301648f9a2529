/*
 * Turns one finger's pointer events into points in a rectangle's units, from which it keeps the
 * travel and a smoothed velocity.
 */
#include "engine/ui/drag_tracker.h"

#include "engine/scene/clock.h"
#include "engine/ui/rectangle.h"

inline namespace engine {

bool DragTracker::Begin(const Rectangle& space, const PointerEvent& event) {
    // Starts from where the finger was before this movement, so that Travel includes it.
    const auto point = space.LocalPointAt(event.position - event.movement, event.pressCamera.Get());
    if (IsActive() || !point) return false;
    finger = event.finger;
    start = latest = *point;
    velocity = Vec2(0);
    return true;
}

void DragTracker::Move(const Rectangle& space, const PointerEvent& event) {
    constexpr float smoothingRate = 25;
    // When the finger has no point on the rectangle, the last one stands and the velocity eases
    // towards zero.
    const Vec2 point = space.LocalPointAt(event.position, event.pressCamera.Get()).value_or(latest);
    // A frame of no length would divide by zero.
    if (Clock::RealDelta() > 0) {
        velocity = Lerp(velocity, (point - latest) / Clock::RealDelta(), EasedShare(smoothingRate));
    }
    latest = point;
}

// Independent of frame rate: at rate 25, a frame of 0.02 seconds closes about 0.39 of the gap, the
// same as two of 0.01.
float EasedShare(float rate) { return 1 - std::exp(-rate * Clock::RealDelta()); }

}  // namespace engine
