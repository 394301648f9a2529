#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

inline namespace engine {

class Picture;

/// All of a picture, in the coordinates that run from its bottom left to its top right.
inline constexpr Area WholePicture{{0, 0}, {1, 1}};

/// How a flat shape is filled.
struct QuadLook {
    const Picture* picture = nullptr;  ///< None is plain white. Must outlive the frame.
    Color color;                       ///< Multiplies the picture.
    bool greyscale = false;
    float glow = 0;  ///< At 0 the shape covers what lies behind it; at 1 it adds its light.

    /// For a distance field: the value in [0, 1] at which the shape ends. Lower is fatter, so an
    /// outline is the same glyph drawn first with a lower edge. It is smoothed over one pixel.
    float edge = 0.5f;
    float softness = 0;  ///< Blurs the edge by this much of the field's range.
};

struct QuadCorner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;  ///< Multiplies the look's colour.
};

/// A list of flat shapes, later ones on top. It needs no graphics driver. Shapes that do not
/// overlap are regrouped by texture when drawn, so add them in their natural order.
class QuadBatch {
public:
    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        Color color;
    };

    /// A convex polygon.
    struct Shape {
        QuadLook look;
        int firstVertex;
        int vertexCount;
    };

    /// Empties the batch for a view of this many pixels, whose space is those pixels, y up.
    void Begin(Vec2 viewSize);

    /// Empties the batch for a camera's view, whose space is the world.
    void Begin(Vec2 viewSize, const Mat4& worldToClip);

    /// Places the plane z = 0 of the shapes that follow in the batch's space.
    void SetTransform(const Mat4& transform);

    /// Cuts the shapes that follow to an area of the view, in pixels.
    void SetClip(std::optional<Area> pixels);

    /// Whether the shapes that follow show even where a model is in front of them.
    void SetOverEverything(bool over) { overEverything = over; }

    void AddQuad(const Area& area, const QuadLook& look, const Area& uv = WholePicture);

    /// Stretches the middle of the picture and keeps its borders, each pixel of which covers
    /// `borderScale` units. Borders shrink where the area is too small for them.
    void AddSliced(const Area& area, const QuadLook& look, float borderScale = 1,
                   bool fillCentre = true);

    /// A triangle, a quad or any convex polygon of up to eight corners, in order either way round.
    void AddPolygon(std::span<const QuadCorner> corners, const QuadLook& look);

    /// A line between two points of the batch's space, of the same width at any distance.
    void AddLine(Vec3 from, Vec3 to, Color color, float pixelsWide);

    Vec2 ViewSize() const { return viewSize; }
    std::span<const Shape> Shapes() const { return shapes; }
    std::span<const Vertex> VerticesOf(const Shape& shape) const;

private:
    struct Outline;

    void Add(Outline& outline, const QuadLook& look);

    Vec2 viewSize{1};
    Mat4 spaceToClip{1};
    Mat4 localToClip{1};
    Area clip{{-1, -1}, {1, 1}};
    bool overEverything = false;
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;
};

}  // namespace engine
