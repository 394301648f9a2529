/*
 * Draws lines, view fans and grids with a debug pen, which is either timed or made from the shared
 * gizmo colour. `DrawLine` and `DrawFOV` check the developer settings themselves, and the
 * rectangle gets the check by drawing through `DrawLine`; the grids do not check. The two level
 * grids share one tracer, and the node markers take their places from `BuildGridNodes`. Rounding a
 * vector and listing a type's methods stand apart and return values instead of drawing.
 */
#include "framework/core/drawing/debug_draw.h"

#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine_local.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "framework/core/numbers/math_helper.h"
#include "framework/core/types/type_registry.h"

namespace Zentha::Common::DebugDraw {
namespace {

struct GizmoState {
    Color color = Colors::White;
};

DebugPen GizmoPen() { return DebugPen::Gizmo(GizmoColor()); }

// Lines start at the near edges and run the full span. Width 2 and length 3 give two lines along
// z, at x = 0 and 1, and three along x, at z = 0, 1 and 2.
void TraceLevelGrid(const DebugPen& pen, Vec3 root, int width, int length, float tileSize) {
    const auto at = [&](int x, int z) { return root + Vec3(x, 0, z) * tileSize; };
    for (int x = 0; x < width; ++x) pen.Line(at(x, 0), at(x, length));
    for (int z = 0; z < length; ++z) pen.Line(at(0, z), at(width, z));
}

}  // namespace

Color GizmoColor() { return EngineLocal<GizmoState>().color; }
void SetGizmoColor(Color color) { EngineLocal<GizmoState>().color = color; }

void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    if (DevSetting::Instance().EnableDraw()) DebugPen{color, duration}.Line(start, end);
}

void DrawColoredRectangle(Vec3 center, float width, float height, Color color, float time) {
    const auto corner = [&](float x, float y) {
        return Vec3(center.x + x * width / 2, center.y + y * height / 2, 0);
    };
    // The corners go round the outline, so each joins its neighbour, and the remainder leads from
    // the fourth back to the first.
    const std::array corners{corner(-1, 1), corner(-1, -1), corner(1, -1), corner(1, 1)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        DrawLine(corners[i], corners[(i + 1) % corners.size()], color, time);
    }
}

void DrawFOV(const FOVInfo& info) {
    if (!DevSetting::Instance().EnableDraw()) return;
    // This has to come before the pen is made, because `GizmoPen` reads the shared colour.
    if (info.usingGizmos) SetGizmoColor(info.color);
    const DebugPen pen = info.usingGizmos ? GizmoPen() : DebugPen{info.color, info.druration};

    const Vec3 apex = info.root->Position();
    const float middle = ToEuler(info.root->Rotation()).y + info.directionAngle;
    // Truncating keeps the rays at least 5 degrees apart once the view is 5 degrees or wider. A
    // view of 90 gives 18 gaps and 19 rays; one of 47 gives 9 gaps of about 5.2 degrees.
    const float gaps = std::trunc(info.viewAngle / 5);
    for (float index = 0; index <= gaps; ++index) {
        // Turns run from minus half the view to plus half: -45 to 45 for a view of 90. Without
        // gaps the division would be 0 / 0, so the single ray keeps to the middle.
        const float turn = gaps == 0 ? 0 : info.viewAngle * (index / gaps - 0.5f);
        const Ray ray{apex, MathHelper::DirOfYAngle(middle + turn)};
        const std::optional<RayHit> hit = Physics::CastRay(ray, info.range, info.obstacleLayer);
        pen.Line(apex, hit ? hit->point : ray.PointAt(info.range));
    }
}

void DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color, float duration) {
    TraceLevelGrid({color, duration}, root, width, length, tileSize);
}

void DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize) {
    TraceLevelGrid(GizmoPen(), root, width, length, tileSize);
}

// Lines and crossings include the far edge, while centres stop before it. Width 3 and length 2
// give 4 + 3 lines, 12 crossings and 6 centres. The marks are cubes of no depth.
void DrawGridLines(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize,
                   float centerCellSize) {
    const DebugPen pen = GizmoPen();
    const auto at = [&](float x, float y) { return Vec3(root + Vec2(x, y) * cellSize, 0); };
    const auto mark = [&](Vec3 point, float size) {
        if (size > 0) pen.Cube(point, {size, size, 0});
    };
    for (float x = 0; x <= width; ++x) pen.Line(at(x, 0), at(x, length));
    for (float y = 0; y <= length; ++y) pen.Line(at(0, y), at(width, y));
    for (float x = 0; x <= width; ++x) {
        for (float y = 0; y <= length; ++y) mark(at(x, y), rootCellSize);
    }
    for (float x = 0; x < width; ++x) {
        for (float y = 0; y < length; ++y) mark(at(x + 0.5f, y + 0.5f), centerCellSize);
    }
}

std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize) {
    std::vector<Vec3> nodes;
    for (int x = 0; x < width; ++x) {
        // With z as the inner loop, cell (x, z) has index x * length + z. For length 3, cell (1,
        // 2) is at index 5; with tiles of 2 its centre lies at (3, 0, 5) from the root.
        for (int z = 0; z < length; ++z)
            nodes.push_back(root + Vec3(x + 0.5, 0, z + 0.5) * tileSize);
    }
    return nodes;
}

void DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize) {
    for (const Vec3 node : BuildGridNodes(root, width, length, tileSize)) {
        GizmoPen().Cube(node, Vec3(nodeSize));
    }
}

Vec3 RoundVector(Vec3 vector, int decimals) {
    if (decimals < 0 || decimals > 15) throw Error("Cannot round to {} decimals", decimals);
    const double scale = std::pow(10.0, decimals);
    // Scales up, rounds to a whole number and scales back: 0.125 to 2 decimals becomes 12.5, then
    // 12, then 0.12.
    const auto round = [scale](double value) { return std::nearbyint(value * scale) / scale; };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

std::string MethodsOfType(const std::type_info& type, bool includeInfo) {
    std::string text;
    // A type that is not registered gives an empty text, not an error.
    if (const TypeRecord* record = TypeRegistry::Instance().Find(type)) {
        for (const auto& [name, signature] : record->methods) {
            text += (includeInfo ? signature : name) + "\n";
        }
    }
    return text;
}

}  // namespace Zentha::Common::DebugDraw
