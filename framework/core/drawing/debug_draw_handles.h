#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/drawing/custom_progress_bar.h"
#include "framework/core/drawing/debug_draw.h"

/// Shapes that an editor would let a developer drag. The game has no editor, so they draw nothing
/// and hand back what they were given.
namespace Zentha::Common::DebugDrawHandles {

using DebugDraw::DrawText;
using DebugDraw::RoundVector;

inline Area DrawHandlesRectangleXY(Vec3 /*root*/, const Area& rect, Color) { return rect; }
inline Box DrawHandlesRectangleXY(Vec3 /*root*/, const Box& bounds, Color) { return bounds; }
inline void DrawHandlesRectangleXZ(Vec3 /*botLeft*/, Vec3 /*topRight*/, Color = Colors::Clear) {}
inline Vec3 DrawHandlesCube(const SceneObject& /*root*/, Vec3 size, Color) { return size; }
inline void DrawGirdLines(Vec3 /*root*/, int /*width*/, int /*length*/, float /*tileSize*/,
                          bool /*rootIsCenter*/ = false) {}

template <class EditorEventKind>
void DrawGridNodes(Vec3 /*root*/, int /*width*/, int /*length*/, float /*tileSize*/,
                   float /*nodeSize*/, EditorEventKind) {}

template <class EditorEvent>
Vec3 MouseWolrdPosition(const EditorEvent&) {
    return Vec3(0);
}

/// As `DebugDraw::BuildGridNodes`, but the grid can be centred on its root.
inline std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize,
                                        bool rootIsCenter = false) {
    if (rootIsCenter) root -= Vec3(width, 0, length) * (tileSize / 2);
    return DebugDraw::BuildGridNodes(root, width, length, tileSize);
}

}  // namespace Zentha::Common::DebugDrawHandles

namespace Zentha::Common {

/// Holds shapes to try the handles on.
class DebugDrawHandlesExample : public Component {
public:
    Area rect;
    Box bounds;
    CustomProgressBar bar;
};

}  // namespace Zentha::Common
