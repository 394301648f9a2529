#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Zentha::Common {

/// Traces shapes in the engine's debug lines. It is the geometry behind `DebugDraw`.
struct DebugPen {
    Color color;
    float duration = 0;  ///< At 0 a line lasts one frame.
    bool depthTest = true;
    bool isGizmo = false;  ///< A gizmo circle without an axis lies level; any other collapses.

    static DebugPen Gizmo(Color color) { return {.color = color, .isGizmo = true}; }

    /// The same pen, but white if its colour is the clear one.
    DebugPen Visible() const;

    void Line(Vec3 from, Vec3 to) const;
    void Point(Vec3 position, float scale) const;
    void Cube(Vec3 center, Vec3 size, const Mat4& space = Mat4(1)) const;

    /// Always drawn with the `Visible` pen.
    void Circle(Vec3 position, Vec3 up, float radius) const;
    void Sphere(Vec3 position, float radius) const;
    void Cylinder(Vec3 start, Vec3 end, float radius) const;

    /// `direction` leads from the apex to the middle of the base, and `angle` lies between it and
    /// the side.
    void Cone(Vec3 position, Vec3 direction, float angle) const;
    void Arrow(Vec3 position, Vec3 direction) const;

    /// `start` and `end` are the tips of the caps.
    void Capsule(Vec3 start, Vec3 end, float radius) const;
};

}  // namespace Zentha::Common
