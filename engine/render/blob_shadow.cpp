#include "engine/render/blob_shadow.h"

#include "engine/render/picture.h"
#include "engine/render/quad_batch.h"

inline namespace engine {

void BlobShadow::AddWorldQuads(QuadBatch& batch, const Camera&) {
    const Vec4 centre(Position().x, groundHeight, Position().z, 1);
    batch.SetTransform({Vec4(Axis::Right, 0), Vec4(Axis::Forward, 0), Vec4(Axis::Up, 0), centre});

    // The disc is half faded at three quarters of its width, which is where the eye puts its edge.
    const Vec2 reach(radius * Object().WorldScale().x / 0.75f);
    batch.AddQuad({-reach, reach}, {.picture = Picture::SoftDisc().get(), .color = color});
}

Box BlobShadow::LocalBounds() const { return {{-radius, 0, -radius}, {radius, 0, radius}}; }

}  // namespace engine
