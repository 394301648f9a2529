/*
 * Draws a laid-out text in the world, either in the plane of its object or turned to the camera.
 */
#include "engine/render/text/world_label.h"

#include "engine/render/quad_batch.h"
#include "engine/render/text/draw_text.h"

inline namespace engine {

void WorldLabel::AddWorldQuads(QuadBatch& batch, const Camera& camera) {
    if (color.a <= 0) return;
    batch.SetTransform(facesCamera ? MatrixFacing(camera) : Object().WorldMatrix());
    // The layout counts from the bottom left of the box, while the label is centred on its object.
    DrawText(batch, Layout(), -box / 2.0f, color, effects);
}

Box WorldLabel::LocalBounds() const {
    // Wide enough for any alignment.
    const Vec3 reach(glm::max(box / 2.0f, Layout().Size()), 0);
    return {-reach, reach};
}

const TextLayout& WorldLabel::Layout() const {
    // Set returns early when nothing has changed, so this may be called for every use.
    layout->Set(text, format, box);
    return *layout;
}

}  // namespace engine
