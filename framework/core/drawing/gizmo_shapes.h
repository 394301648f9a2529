/*
 * Forwards gizmo calls to the same `DebugPen` methods as the timed shapes, with a pen from
 * `DebugPen::Gizmo`. That pen keeps the default duration of 0 and the depth test, so neither is an
 * argument here. Overloads without a colour or an axis fill it in and call the full one.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/drawing/debug_pen.h"

/// The gizmo shapes: they last one frame, and leave the gizmo colour as it is.
/// Without a colour a shape is white, and without an axis it stands upright.
namespace Zentha::Common::DebugDraw {

// The colour reaches the pen as given; `Point` does not replace a clear one.
inline void DrawGizmosPoint(Vec3 position, Color color, float scale = 1) {
    DebugPen::Gizmo(color).Point(position, scale);
}
inline void DrawGizmosPoint(Vec3 position, float scale = 1) {
    DrawGizmosPoint(position, Colors::White, scale);
}

inline void DrawGizmosBounds(const Box& bounds, Color color) {
    DebugPen::Gizmo(color).Cube(bounds.Centre(), bounds.Size());
}
inline void DrawGizmosBounds(const Box& bounds) { DrawGizmosBounds(bounds, Colors::White); }

// The object's world matrix places the cube, so `center` is an offset from the object's origin,
// turned and scaled with it.
inline void DrawGizmosLocalCube(const SceneObject& object, Vec3 size, Color color,
                                Vec3 center = Vec3(0)) {
    DebugPen::Gizmo(color).Cube(center, size, object.WorldMatrix());
}
inline void DrawGizmosLocalCube(const SceneObject& object, Vec3 size, Vec3 center = Vec3(0)) {
    DrawGizmosLocalCube(object, size, Colors::White, center);
}

inline void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center = Vec3(0)) {
    DebugPen::Gizmo(color).Cube(center, size, space);
}
inline void DrawGizmosLocalCube(const Mat4& space, Vec3 size, Vec3 center = Vec3(0)) {
    DrawGizmosLocalCube(space, size, Colors::White, center);
}

// Here a zero `up` is allowed: the gizmo pen replaces it with the up axis and the ring lies level.
inline void DrawGizmosCircle(Vec3 position, Vec3 up, Color color, float radius = 1) {
    DebugPen::Gizmo(color).Circle(position, up, radius);
}
inline void DrawGizmosCircle(Vec3 position, Vec3 up, float radius = 1) {
    DrawGizmosCircle(position, up, Colors::White, radius);
}
inline void DrawGizmosCircle(Vec3 position, Color color, float radius = 1) {
    DrawGizmosCircle(position, Axis::Up, color, radius);
}
inline void DrawGizmosCircle(Vec3 position, float radius = 1) {
    DrawGizmosCircle(position, Axis::Up, Colors::White, radius);
}

// With `start` equal to `end` the sides vanish, but the rings still appear, level, because the pen
// is a gizmo one.
inline void DrawGizmosCylinder(Vec3 start, Vec3 end, Color color, float radius = 1) {
    DebugPen::Gizmo(color).Cylinder(start, end, radius);
}
inline void DrawGizmosCylinder(Vec3 start, Vec3 end, float radius = 1) {
    DrawGizmosCylinder(start, end, Colors::White, radius);
}

// `direction` runs from the apex to the base, so a cone that should point at something starts
// there and leads away.
inline void DrawGizmosCone(Vec3 position, Vec3 direction, Color color, float angle = 45) {
    DebugPen::Gizmo(color).Cone(position, direction, angle);
}
inline void DrawGizmosCone(Vec3 position, Vec3 direction, float angle = 45) {
    DrawGizmosCone(position, direction, Colors::White, angle);
}
inline void DrawGizmosCone(Vec3 position, Color color, float angle = 45) {
    DrawGizmosCone(position, Axis::Up, color, angle);
}
inline void DrawGizmosCone(Vec3 position, float angle = 45) {
    DrawGizmosCone(position, Axis::Up, Colors::White, angle);
}

inline void DrawGizmosArrow(Vec3 position, Vec3 direction, Color color) {
    DebugPen::Gizmo(color).Arrow(position, direction);
}
inline void DrawGizmosArrow(Vec3 position, Vec3 direction) {
    DrawGizmosArrow(position, direction, Colors::White);
}

// `start` and `end` include the caps: tips 4 apart with radius 1 leave a straight part of 2.
inline void DrawGizmosCapsule(Vec3 start, Vec3 end, Color color, float radius = 1) {
    DebugPen::Gizmo(color).Capsule(start, end, radius);
}
inline void DrawGizmosCapsule(Vec3 start, Vec3 end, float radius = 1) {
    DrawGizmosCapsule(start, end, Colors::White, radius);
}

}  // namespace Zentha::Common::DebugDraw
