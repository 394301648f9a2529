/*
 * Narrows the drawing's clip to the mask's screen area, and lets presses in only within the same
 * rectangle.
 */
#include "engine/ui/clip_mask.h"

inline namespace engine {

void ClipMask::Shade(Shading& shading) const {
    const Area own = Rect().ToScreen(Rect().LocalArea(), shading.camera);
    // Nested masks overlap, so an inner one can't widen an outer one's area.
    shading.clip = shading.clip ? Overlap(*shading.clip, own) : own;
}

bool ClipMask::LetsPressIn(Vec2 point, const Camera* camera) const {
    return Rect().Contains(point, camera);
}

}  // namespace engine
