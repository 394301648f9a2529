/*
 * Turns a world-to-clip matrix into six planes, tests boxes against them, and wraps a transformed
 * box in a new upright one.
 */
#include "engine/render/frustum.h"

inline namespace engine {

Frustum Frustum::Of(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x <= w, so row 3 plus row 0 gives the left plane and row 3 minus
        // row 0 the right.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        frustum.planes[i] = plane / glm::length(Vec3(plane));
    }
    return frustum;
}

bool Frustum::Touches(const Box& box) const {
    const Vec3 centre = box.Centre();
    const Vec3 reach = box.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 normal(plane);
        // The last term is how far the box reaches along the normal, so its innermost corner
        // decides.
        return glm::dot(normal, centre) + plane.w + glm::dot(glm::abs(normal), reach) >= 0;
    });
}

Box Transformed(const Box& box, const Mat4& transform) {
    const Vec3 centre(transform * Vec4(box.Centre(), 1));
    const Vec3 half = box.Size() / 2.0f;
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

}  // namespace engine
