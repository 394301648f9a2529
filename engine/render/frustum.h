#pragma once

#include <array>

#include "engine/base/math.h"

inline namespace engine {

/// The six planes around what a camera sees.
struct Frustum {
    /// Each is an inward unit normal and a distance: left, right, bottom, top, near, far.
    std::array<Vec4, 6> planes{};

    static Frustum Of(const Mat4& worldToClip);

    /// False only when the box lies wholly outside one of the planes.
    bool Touches(const Box& box) const;
};

/// The smallest upright box around a moved, turned or scaled one.
Box Transformed(const Box& box, const Mat4& transform);

}  // namespace engine
