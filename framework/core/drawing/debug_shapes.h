/*
 * Turns free function calls into `DebugPen` calls. For each shape, the overload with the most
 * arguments builds a pen from colour, duration and depth test, and passes the geometry to the
 * matching pen method. The shorter overloads forward to it with white or the up axis filled in.
 * Argument types alone choose the overload, so a colour in place of an axis selects a different
 * one.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/drawing/debug_pen.h"

/// The timed shapes. They are drawn whatever the developer settings say.
/// Without a colour a shape is white, and without an axis it stands upright.
namespace Zentha::Common::DebugDraw {

// `Visible` makes a clear colour white before drawing. `scale` is the full length of each arm of
// the cross.
inline void DrawPoint(Vec3 position, Color color, float scale = 1, float duration = 0,
                      bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Visible().Point(position, scale);
}
inline void DrawPoint(Vec3 position, float scale = 1, float duration = 0, bool depthTest = true) {
    DrawPoint(position, Colors::White, scale, duration, depthTest);
}

// The box goes to the pen without a matrix, so its edges stay parallel to the world axes.
inline void DrawBounds(const Box& bounds, Color color, float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cube(bounds.Centre(), bounds.Size());
}
inline void DrawBounds(const Box& bounds, float duration = 0, bool depthTest = true) {
    DrawBounds(bounds, Colors::White, duration, depthTest);
}

// `size` and `center` are in the object's own space. The matrix is read once, at the call, so a
// cube with a duration stays where it was drawn if the object moves on.
inline void DrawLocalCube(const SceneObject& object, Vec3 size, Color color, Vec3 center = Vec3(0),
                          float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cube(center, size, object.WorldMatrix());
}
inline void DrawLocalCube(const SceneObject& object, Vec3 size, Vec3 center = Vec3(0),
                          float duration = 0, bool depthTest = true) {
    DrawLocalCube(object, size, Colors::White, center, duration, depthTest);
}

// Takes any matrix, for a space that belongs to no object. A clear colour is drawn white.
inline void DrawLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center = Vec3(0),
                          float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Visible().Cube(center, size, space);
}
inline void DrawLocalCube(const Mat4& space, Vec3 size, Vec3 center = Vec3(0), float duration = 0,
                          bool depthTest = true) {
    DrawLocalCube(space, size, Colors::White, center, duration, depthTest);
}

// Only the direction of `up` counts, not its length. A zero `up` shrinks the ring to a point, as
// this pen is not a gizmo one.
inline void DrawCircle(Vec3 position, Vec3 up, Color color, float radius = 1, float duration = 0,
                       bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Circle(position, up, radius);
}
inline void DrawCircle(Vec3 position, Vec3 up, float radius = 1, float duration = 0,
                       bool depthTest = true) {
    DrawCircle(position, up, Colors::White, radius, duration, depthTest);
}
// Without an axis the ring lies level, facing up.
inline void DrawCircle(Vec3 position, Color color, float radius = 1, float duration = 0,
                       bool depthTest = true) {
    DrawCircle(position, Axis::Up, color, radius, duration, depthTest);
}
inline void DrawCircle(Vec3 position, float radius = 1, float duration = 0, bool depthTest = true) {
    DrawCircle(position, Axis::Up, Colors::White, radius, duration, depthTest);
}

// The ball is shown as three rings around the centre, one in each plane of the world axes.
inline void DrawWireSphere(Vec3 position, Color color, float radius = 1, float duration = 0,
                           bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Sphere(position, radius);
}
inline void DrawWireSphere(Vec3 position, float radius = 1, float duration = 0,
                           bool depthTest = true) {
    DrawWireSphere(position, Colors::White, radius, duration, depthTest);
}

// `start` and `end` are the centres of the two end rings, so the height is their distance. If they
// coincide there is no axis, and the shape shrinks to a point.
inline void DrawCylinder(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0,
                         bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cylinder(start, end, radius);
}
inline void DrawCylinder(Vec3 start, Vec3 end, float radius = 1, float duration = 0,
                         bool depthTest = true) {
    DrawCylinder(start, end, Colors::White, radius, duration, depthTest);
}

// The length of `direction` is the cone's height. `angle` is measured from the centre line, so 45
// opens 90 degrees in all, and a height of 2 then gives a base radius of 2.
inline void DrawCone(Vec3 position, Vec3 direction, Color color, float angle = 45,
                     float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cone(position, direction, angle);
}
inline void DrawCone(Vec3 position, Vec3 direction, float angle = 45, float duration = 0,
                     bool depthTest = true) {
    DrawCone(position, direction, Colors::White, angle, duration, depthTest);
}
// The apex is at `position` and the cone widens upwards over the length of the up axis.
inline void DrawCone(Vec3 position, Color color, float angle = 45, float duration = 0,
                     bool depthTest = true) {
    DrawCone(position, Axis::Up, color, angle, duration, depthTest);
}
inline void DrawCone(Vec3 position, float angle = 45, float duration = 0, bool depthTest = true) {
    DrawCone(position, Axis::Up, Colors::White, angle, duration, depthTest);
}

// `direction` is the whole way from tail to tip, so its length sets the arrow's length and the
// size of its head.
inline void DrawArrow(Vec3 position, Vec3 direction, Color color, float duration = 0,
                      bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Arrow(position, direction);
}
inline void DrawArrow(Vec3 position, Vec3 direction, float duration = 0, bool depthTest = true) {
    DrawArrow(position, direction, Colors::White, duration, depthTest);
}

// The radius is kept even if the tips are too close for it: tips 1 apart with radius 1 give a ball
// around their middle that reaches past both.
inline void DrawCapsule(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0,
                        bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Capsule(start, end, radius);
}
inline void DrawCapsule(Vec3 start, Vec3 end, float radius = 1, float duration = 0,
                        bool depthTest = true) {
    DrawCapsule(start, end, Colors::White, radius, duration, depthTest);
}

}  // namespace Zentha::Common::DebugDraw
