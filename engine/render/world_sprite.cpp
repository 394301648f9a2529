/*
 * Draws one quad, sliced or whole, in the plane of its object or turned to the camera, and leaves
 * it out when the colour is fully transparent.
 */
#include "engine/render/world_sprite.h"

#include "engine/render/quad_batch.h"

inline namespace engine {

void WorldSprite::AddWorldQuads(QuadBatch& batch, const Camera& camera) {
    if (color.a <= 0) return;
    batch.SetTransform(facesCamera ? MatrixFacing(camera) : Object().WorldMatrix());

    const Box bounds = LocalBounds();
    const QuadLook look{.picture = picture.get(), .color = color, .glow = glow};
    if (borderScale > 0) {
        batch.AddSliced({bounds.min, bounds.max}, look, borderScale);
    } else {
        batch.AddQuad({bounds.min, bounds.max}, look);
    }
}

// The pivot is at the origin: a width of 4 with a pivot of 0.25 spans -1 to 3.
Box WorldSprite::LocalBounds() const { return {{-pivot * size, 0}, {(1.0f - pivot) * size, 0}}; }

}  // namespace engine
