/*
 * Turns quads, sliced pictures, polygons and lines into convex polygons in clip space, cut to the
 * view. Begin sets the space; SetTransform, SetClip and SetOverEverything change state that
 * applies to what is added later. AddQuad and AddSliced end in AddPolygon, which transforms the
 * corners, while AddLine builds its corners in clip space itself. Both hand an Outline to Add,
 * which clips it and appends a shape with its run of vertices.
 */
#include "engine/render/quad_batch.h"

#include <array>

#include "engine/base/error.h"
#include "engine/render/picture.h"

inline namespace engine {
namespace {

constexpr std::size_t MaxCorners = 8;

/// Where the four cuts across one axis of a sliced picture lie, in the area and in the picture.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// With borders of 8 in a picture 32 wide, an area from 0 to 100 at scale 2 is cut at 0, 16, 84 and
// 100, and the picture at 0, 0.25, 0.75 and 1.
Cuts Cut(float from, float to, float startBorder, float endBorder, float pixels, float scale) {
    return {{from, from + startBorder * scale, to - endBorder * scale, to},
            {0, startBorder / pixels, 1 - endBorder / pixels, 1}};
}

}  // namespace

/// A polygon on its way through clipping, which adds at most one corner for each cut.
struct QuadBatch::Outline {
    std::array<Vertex, MaxCorners + 5> corners;
    std::size_t count = 0;

    std::span<Vertex> Corners() { return {corners.data(), count}; }

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // Keeps the part where the plane's dot product with the position is not negative. Corners are
    // not yet divided by w, so positions, uvs and colours can all be interpolated linearly.
    void KeepInside(Vec4 plane) {
        const auto depth = [plane](const Vertex& v) { return glm::dot(plane, v.position); };
        if (std::ranges::all_of(Corners(), [&](const Vertex& v) { return depth(v) >= 0; })) return;

        // Copied because the loop rewrites the corners while it still reads the old ones.
        const Outline whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vertex& a = whole.corners[i];
            const Vertex& b = whole.corners[(i + 1) % whole.count];
            if (depth(a) >= 0) Add(a);
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // Depths of 3 and -1 give 0.75. The signs differ here, so the divisor is never zero.
            const float t = depth(a) / (depth(a) - depth(b));
            Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
    }
};

void QuadBatch::Begin(Vec2 size) {
    Mat4 pixelsToClip(0);
    pixelsToClip[0].x = 2 / size.x;
    pixelsToClip[1].y = 2 / size.y;
    pixelsToClip[3] = {-1, -1, 0, 1};
    Begin(size, pixelsToClip);
}

void QuadBatch::Begin(Vec2 size, const Mat4& worldToClip) {
    viewSize = size;
    spaceToClip = localToClip = worldToClip;
    overEverything = false;
    SetClip(std::nullopt);
    shapes.clear();
    vertices.clear();
}

// Starts from the batch's space each time, so transforms replace one another and do not add up.
void QuadBatch::SetTransform(const Mat4& transform) { localToClip = spaceToClip * transform; }

void QuadBatch::SetClip(std::optional<Area> pixels) {
    const auto toClip = [this](Vec2 p) {
        // The clamp keeps an area that reaches past the view from widening the clip beyond it.
        return glm::clamp(p / viewSize * 2.0f - 1.0f, -1.f, 1.f);
    };
    clip = pixels ? Area{toClip(pixels->min), toClip(pixels->max)} : Area{{-1, -1}, {1, 1}};
}

void QuadBatch::AddQuad(const Area& area, const QuadLook& look, const Area& uv) {
    const std::array<QuadCorner, 4> corners{{{area.min, uv.min},
                                             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                                             {area.max, uv.max},
                                             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}};
    AddPolygon(corners, look);
}

void QuadBatch::AddSliced(const Area& area, const QuadLook& look, float borderScale,
                          bool fillCentre) {
    if (!look.picture) return AddQuad(area, look);

    // Both axes shrink alike, so that round corners stay round.
    const SliceBorders& borders = look.picture->Borders();
    const Vec2 both{borders.left + borders.right, borders.bottom + borders.top};
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 16 and 16 in an area 20 wide limit the scale to 0.625, which leaves the
        // middle no width.
        if (both[axis] > 0) borderScale = std::min(borderScale, area.Size()[axis] / both[axis]);
    }

    const Vec2 pixels = look.picture->Size();
    const Cuts x = Cut(area.min.x, area.max.x, borders.left, borders.right, pixels.x, borderScale);
    const Cuts y = Cut(area.min.y, area.max.y, borders.bottom, borders.top, pixels.y, borderScale);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Area piece{{x.position[i], y.position[j]},
                             {x.position[i + 1], y.position[j + 1]}};
            if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
            if (i == 1 && j == 1 && !fillCentre) continue;
            AddQuad(piece, look, {{x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]}});
        }
    }
}

void QuadBatch::AddPolygon(std::span<const QuadCorner> corners, const QuadLook& look) {
    if (corners.size() > MaxCorners) throw Error("A polygon has at most {} corners.", MaxCorners);
    if (look.color.a <= 0) return;

    Outline outline;
    for (const QuadCorner& corner : corners) {
        outline.Add(
            {localToClip * Vec4(corner.position, 0, 1), corner.uv, corner.color * look.color});
    }
    Add(outline, look);
}

void QuadBatch::AddLine(Vec3 from, Vec3 to, Color color, float pixelsWide) {
    // Lines ignore SetTransform, as their points are already in the batch's space.
    Vec4 a = spaceToClip * Vec4(from, 1);
    Vec4 b = spaceToClip * Vec4(to, 1);
    const float depthA = a.z + a.w, depthB = b.z + b.w;
    if (depthA < 0 && depthB < 0) return;
    // The end behind the near plane moves onto it before the divisions by w below.
    if (depthA < 0 || depthB < 0) (depthA < 0 ? a : b) = Lerp(a, b, depthA / (depthA - depthB));

    // Measured in pixels, since a direction in clip units would be skewed in a view that is not
    // square.
    const Vec2 along = Normalized((Vec2(b) / b.w - Vec2(a) / a.w) * viewSize);
    // Clip space is 2 units across the view, so this is half the line's width, laid off to each
    // side. The factor w below cancels the perspective division.
    const Vec4 across(Vec2(-along.y, along.x) * pixelsWide / viewSize, 0, 0);
    Outline outline;
    for (Vec4 corner : {a - across * a.w, b - across * b.w, b + across * b.w, a + across * a.w}) {
        outline.Add({corner, Vec2(0), color});
    }
    Add(outline, {.color = color});
}

std::span<const QuadBatch::Vertex> QuadBatch::VerticesOf(const Shape& shape) const {
    return std::span(vertices).subspan(shape.firstVertex, shape.vertexCount);
}

void QuadBatch::Add(Outline& outline, const QuadLook& look) {
    // The near plane, z + w >= 0, comes first; the others hold x and y to the clip area times w.
    outline.KeepInside({0, 0, 1, 1});
    outline.KeepInside({1, 0, 0, -clip.min.x});
    outline.KeepInside({-1, 0, 0, clip.max.x});
    outline.KeepInside({0, 1, 0, -clip.min.y});
    outline.KeepInside({0, -1, 0, clip.max.y});
    if (outline.count < 3) return;

    shapes.push_back({look, static_cast<int>(vertices.size()), static_cast<int>(outline.count)});
    for (Vertex& corner : outline.Corners()) {
        // At the near plane it passes every depth test, with no change of state.
        if (overEverything) corner.position.z = -0.9999f * corner.position.w;
        vertices.push_back(corner);
    }
}

}  // namespace engine
