/*
 * Breaks wire shapes into straight segments. A curve is a chain of short ones, found by turning
 * one vector towards another at right angles to it. `AxisFrame` supplies those vectors for shapes
 * with a free axis, and larger shapes reuse `Circle` and `Cone`. Every segment ends in `Line`,
 * which attaches the pen's colour, duration and depth test.
 */
#include "framework/core/drawing/debug_pen.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/render/debug_lines.h"

namespace Zentha::Common {
namespace {

/// Three vectors of one length at right angles, the first along a given axis; all zero without one.
struct AxisFrame {
    AxisFrame(Vec3 axis, float length) {
        const Vec3 along = Normalized(axis);
        // The helper must not be parallel to the axis, or the cross product would vanish. An axis
        // close to x therefore switches to the forward one.
        const Vec3 aside = std::abs(along.x) < 0.9f ? Axis::Right : Axis::Forward;
        const Vec3 across = Normalized(glm::cross(aside, along));
        up = along * length;
        forward = across * length;
        right = glm::cross(along, across) * length;
    }

    std::array<Vec3, 4> Spokes() const { return {right, -right, forward, -forward}; }

    Vec3 up, forward, right;
};

/// Turns a vector towards another of the same length that is at right angles to it.
Vec3 Turned(Vec3 from, Vec3 towards, float degrees) {
    // 0 degrees gives `from`, 90 gives `towards` and 180 gives `-from`. The length holds only
    // because both inputs are equally long and perpendicular.
    const float radians = glm::radians(degrees);
    return from * std::cos(radians) + towards * std::sin(radians);
}

}  // namespace

DebugPen DebugPen::Visible() const {
    DebugPen pen = *this;
    if (color == Colors::Clear) pen.color = Colors::White;
    return pen;
}

void DebugPen::Line(Vec3 from, Vec3 to) const {
    DebugLines::Add({from, to, color, duration, depthTest});
}

void DebugPen::Point(Vec3 position, float scale) const {
    // `scale` is the full length of each arm, so 1 reaches half a unit either way.
    for (const Vec3 axis : {Axis::Up, Axis::Right, Axis::Forward}) {
        Line(position + axis * (scale / 2), position - axis * (scale / 2));
    }
}

void DebugPen::Cube(Vec3 center, Vec3 size, const Mat4& space) const {
    // Each bit of a corner's number picks its side along one axis.
    const auto corner = [&](int number) {
        // Number 5 is binary 101, so its side is (0.5, -0.5, 0.5); a size of 2 puts that corner at
        // (1, -1, 1) from the centre.
        const Vec3 side = Vec3(number & 1, number >> 1 & 1, number >> 2 & 1) - 0.5f;
        // The 1 in the fourth place lets the matrix move the corner as well as turn and scale it.
        return Vec3(space * Vec4(center + side * size, 1));
    };
    for (int number = 0; number < 8; ++number) {
        for (const int bit : {1, 2, 4}) {
            // Drawing only from the end whose bit is clear gives each of the 12 edges once instead
            // of twice.
            if ((number & bit) == 0) Line(corner(number), corner(number | bit));
        }
    }
}

void DebugPen::Circle(Vec3 position, Vec3 up, float radius) const {
    const AxisFrame frame(isGizmo && up == Vec3(0) ? Axis::Up : up, radius);
    const DebugPen pen = Visible();
    Vec3 previous = position + frame.right;
    // The first pass has no length, since 0 degrees is where `previous` starts. Steps of 4 reach
    // 360 exactly, which closes the ring after 90 real segments.
    for (float degrees = 0; degrees <= 360; degrees += 4) {
        const Vec3 point = position + Turned(frame.right, frame.forward, degrees);
        pen.Line(std::exchange(previous, point), point);
    }
}

void DebugPen::Sphere(Vec3 position, float radius) const {
    constexpr float Step = 10;
    // Each segment looks back one step, so the loop starts at 10 and gives 36 segments per ring.
    for (float degrees = Step; degrees <= 360; degrees += Step) {
        for (const auto& [from, towards] :
             {std::pair(Axis::Forward, Axis::Up), std::pair(Axis::Right, Axis::Forward),
              std::pair(Axis::Right, Axis::Up)}) {
            Line(position + Turned(from, towards, degrees - Step) * radius,
                 position + Turned(from, towards, degrees) * radius);
        }
    }
}

void DebugPen::Cylinder(Vec3 start, Vec3 end, float radius) const {
    const AxisFrame frame(end - start, radius);
    Circle(start, frame.up, radius);
    Circle(end, -frame.up, radius);
    Circle((start + end) / 2.0f, frame.up, radius);
    // The spokes end on both rings: reversing the axis flips `forward` but leaves `right` alone.
    for (const Vec3 spoke : frame.Spokes()) Line(start + spoke, end + spoke);
    for (const Vec3 middle : {start, end}) {
        Line(middle - frame.right, middle + frame.right);
        Line(middle - frame.forward, middle + frame.forward);
    }
}

void DebugPen::Cone(Vec3 position, Vec3 direction, float angle) const {
    const AxisFrame frame(direction, glm::length(direction));
    // At a right angle the side never meets the plane of the base.
    const float cosine = std::cos(glm::radians(angle));
    // The turned vector keeps the length of `direction`, so it stops short of the base plane. At
    // 60 degrees the cosine is 0.5 and the side is made twice as long.
    const float reach = std::abs(cosine) < 1e-6f ? 0 : 1 / cosine;
    const auto side = [&](Vec3 spoke) { return Turned(direction, spoke, angle) * reach; };

    for (const Vec3 spoke : {frame.forward, -frame.forward, frame.right, -frame.right}) {
        Line(position, position + side(spoke));
    }
    // This equals the height times the tangent of the angle. At a right angle the side is zero,
    // and the radius becomes the height itself.
    const float radius = Distance(direction, side(frame.forward));
    Circle(position + direction, direction, radius);
    Circle(position + direction / 2.0f, direction, radius / 2);
}

void DebugPen::Arrow(Vec3 position, Vec3 direction) const {
    Line(position, position + direction);
    // The head has its apex at the arrow's tip and opens backwards over a third of the shaft.
    Cone(position + direction, direction * -0.333f, 15);
}

void DebugPen::Capsule(Vec3 start, Vec3 end, float radius) const {
    const AxisFrame frame(end - start, radius);
    const Vec3 middle = (start + end) / 2.0f;
    // Tips 4 apart with radius 1 leave 1 on each side of the middle. Tips closer than two radii
    // give 0, so both caps share one centre.
    const Vec3 side = Normalized(end - start) * std::max(0.0f, Distance(start, end) / 2 - radius);
    const Vec3 bottom = middle - side;
    const Vec3 top = middle + side;
    Circle(bottom, frame.up, radius);
    Circle(top, -frame.up, radius);
    for (const Vec3 spoke : frame.Spokes()) Line(bottom + spoke, top + spoke);

    constexpr int ArcSegments = 25;
    constexpr float Step = 90.0f / ArcSegments;
    for (int segment = 1; segment <= ArcSegments; ++segment) {
        const float degrees = Step * static_cast<float>(segment);
        for (const auto& [center, pole] :
             {std::pair(bottom, -frame.up), std::pair(top, frame.up)}) {
            // Each cap is four quarter arcs of 25 segments, 3.6 degrees apiece, running from the
            // ring to the pole.
            for (const Vec3 spoke : frame.Spokes()) {
                Line(center + Turned(spoke, pole, degrees),
                     center + Turned(spoke, pole, degrees - Step));
            }
        }
    }
}

}  // namespace Zentha::Common
