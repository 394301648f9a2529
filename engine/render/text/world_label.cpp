#include "engine/render/text/world_label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"
#include "engine/render/text/draw_text.h"

inline namespace engine {

void WorldLabel::AddWorldQuads(QuadBatch& batch, const Camera& camera) {
    if (color.a <= 0) return;
    const Quat rotation = (facesCamera ? camera.Object() : Object()).Rotation();
    batch.SetTransform(glm::scale(glm::translate(Mat4(1), Position()) * glm::mat4_cast(rotation),
                                  Object().WorldScale()));
    DrawText(batch, Layout(), -box / 2.0f, color, effects);
}

Box WorldLabel::LocalBounds() const {
    // Wide enough for any alignment.
    const Vec3 reach(glm::max(box / 2.0f, Layout().Size()), 0);
    return {-reach, reach};
}

const TextLayout& WorldLabel::Layout() const {
    layout->Set(text, format, box);
    return *layout;
}

}  // namespace engine
