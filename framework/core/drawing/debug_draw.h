#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "framework/core/drawing/debug_shapes.h"
#include "framework/core/drawing/gizmo_shapes.h"

/// Lines drawn into the world while a scene is being developed. Durations are in scaled seconds.
namespace Zentha::Common::DebugDraw {

struct FOVInfo {
    Ref<SceneObject> root;  ///< The viewer.
    float viewAngle = 0;
    float range = 0;
    Color color = Colors::Clear;
    LayerSet obstacleLayer;
    float directionAngle = 0;  ///< Added to the viewer's turn about the vertical axis.
    bool usingGizmos = false;  ///< For one frame only; `color` then stays the gizmo colour.
    float druration = 0;
};

/// The colour of the gizmos that are given none; white at first.
Color GizmoColor();
void SetGizmoColor(Color color);

// These three draw only while the developer settings enable drawing.

void DrawLine(Vec3 start, Vec3 end, Color color, float duration = 0.5f);

/// An outline in the plane z = 0.
void DrawColoredRectangle(Vec3 center, float width, float height, Color color, float time = 0.5f);

/// A level fan with a ray about every 5 degrees, each ending at the first obstacle. A narrower view
/// is a single ray along its middle.
void DrawFOV(const FOVInfo& info);

// Grids. A level one has `width` cells along x and `length` along z, and is open on its far sides.

void DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color = Colors::Clear,
                   float duration = 0.1f);
void DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize);

/// A closed gizmo grid in the plane z = 0. Sizes above 0 mark its crossings and its cells' centres.
void DrawGridLines(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize = 0,
                   float centerCellSize = 0);

/// The centres of a level grid's cells, column by column.
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize);
void DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize);

/// An exact half goes to the even neighbour. Throws Error unless `decimals` is from 0 to 15.
Vec3 RoundVector(Vec3 vector, int decimals);

/// A line for each method in the `TypeRegistry`: its name, or with `includeInfo` its signature.
std::string MethodsOfType(const std::type_info& type, bool includeInfo = false);

template <class T>
std::string MethodsOfObject(const T& object, bool includeInfo = false) {
    return MethodsOfType(typeid(object), includeInfo);
}

// These are an editor's to draw, and in the game draw nothing.

inline void DrawLine(Vec3 /*start*/, Vec3 /*direction*/, float /*length*/, Color, float = 0.1f) {}
inline void DrawRectangle(const Area&, Color, float = 10) {}
inline void DrawRectangle(Vec2 /*center*/, Vec2 /*size*/, Color, float = 1) {}
inline void DrawColoredRectangle(const Box&, Color, float) {}
inline void DrawColoredRectangle(const Area&, Color, float) {}
inline void DrawColoredRectangle(const Collider&, Color, float) {}
inline void DrawEllipse(Vec3 /*center*/, Vec2 /*size*/, Color, float = 0.5f) {}
inline void DrawEllipse(Vec3 /*center*/, float /*width*/, float /*height*/, Color, float = 0.5f) {}
inline void DrawText(std::string_view, Vec3 /*position*/, std::optional<Color> = {}) {}

}  // namespace Zentha::Common::DebugDraw
