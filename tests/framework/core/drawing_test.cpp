/*
 * Draws debug shapes and checks the line segments that come out, then tests a progress bar made of
 * sprites. Each shape is judged by two things, the number of its segments and the box that
 * encloses them all. The lines are read back from the list of those now showing, so the lines of
 * one shape must be gone before the next is drawn.
 */
#include <functional>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/debug_lines.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "framework/core/drawing/debug_draw_handles.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Common;
using namespace DebugDraw;
using Drawing = EngineTest;

TEST_F(Drawing, EachShapeHasItsSegmentsAndFillsItsBox) {
    DevSetting::Instance().SetEnableDraw(true);
    // Raised and stretched, so that the cube drawn in its space proves that position and scale are
    // applied. Moved one to the right, the cube spans 0 to 2 in x, which doubles to 0 to 4, and 10
    // - 1 to 10 + 1 in y.
    SceneObject& raised = SceneObject::Create();
    raised.SetPosition({0, 10, 0});
    raised.SetLocalScale({2, 1, 1});
    const Vec3 origin(0);

    // The two corners are the least and the greatest coordinates that the segments may reach.
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::size_t segments;
        Vec3 low, high;
    };
    // A full circle takes 91 segments, so a cylinder of three circles and eight straight lines has
    // 3 * 91 + 8 = 281. Without an axis the plain circle shrinks to a point but keeps its
    // segments, while the gizmo circle lies flat. The level grid leaves out its closing lines, 2 +
    // 3, and the upright one draws them, 3 + 4.
    for (const auto& [name, draw, segments, low, high] : std::vector<Case>{
             {"point", [&] { DrawPoint(origin, 4.0f); }, 3, Vec3(-2), Vec3(2)},
             {"cube",
              [&] { DrawLocalCube(raised, Vec3(2), Axis::Right); },
              12,
              {0, 9, -1},
              {4, 11, 1}},
             {"rectangle",
              [] { DrawColoredRectangle({1, 1, 9}, 4, 2, Colors::Red); },
              4,
              {-1, 0, 0},
              {3, 2, 0}},
             {"circle",
              [&] { DrawCircle(origin, Axis::Forward, 2.0f); },
              91,
              {-2, -2, 0},
              {2, 2, 0}},
             {"circle, no axis", [&] { DrawCircle(origin, origin); }, 91, origin, origin},
             {"gizmo, no axis",
              [&] { DrawGizmosCircle(origin, origin); },
              91,
              {-1, 0, -1},
              {1, 0, 1}},
             {"sphere", [&] { DrawWireSphere(origin, 2.0f); }, 108, Vec3(-2), Vec3(2)},
             {"cylinder",
              [&] { DrawCylinder(origin, Vec3(5, 0, 0)); },
              3 * 91 + 8,
              {0, -1, -1},
              {5, 1, 1}},
             {"cone", [&] { DrawCone(origin, Vec3(0, 2, 0)); }, 2 * 91 + 4, {-2, 0, -2}, Vec3(2)},
             {"arrow",
              [&] { DrawArrow(origin, Vec3(0, 0, 3)); },
              2 * 91 + 5,
              {-0.27, -0.27, 0},
              {0.27, 0.27, 3}},
             {"capsule",
              [&] { DrawGizmosCapsule(origin, Vec3(0, 6, 0)); },
              2 * 91 + 204,
              {-1, 0, -1},
              {1, 6, 1}},
             {"level grid",
              [&] { DrawGridLinesGizmos(origin, 2, 3, 2); },
              2 + 3,
              origin,
              {4, 0, 6}},
             {"upright grid",
              [] { DrawGridLines(Vec2(1), 2, 3, Vec2(2, 1)); },
              3 + 4,
              {1, 1, 0},
              {5, 4, 0}},
             {"grid nodes",
              [&] { DrawGridNodesGizmos(origin, 2, 1, 2, 1); },
              2 * 12,
              {0.5, -0.5, 0.5},
              {3.5, 0.5, 1.5}},
         }) {
        // Lets the lines of the previous case run out; otherwise they would be counted with this
        // one.
        host->Run(1);
        draw();
        // Stops the test on a wrong count, as the first line is read next and an empty list has
        // none.
        ASSERT_EQ(DebugLines::Showing().size(), segments) << name;
        // Starting from a real point, not from zero, keeps the origin out of the box of a shape
        // that does not touch it.
        Vec3 least = DebugLines::Showing().front().from;
        Vec3 most = least;
        for (const DebugLine& line : DebugLines::Showing()) {
            least = glm::min(least, glm::min(line.from, line.to));
            most = glm::max(most, glm::max(line.from, line.to));
        }
        // Leaves room for circles, whose straight segments may end just short of the full radius.
        EXPECT_LT(Distance(least, low), 0.01f) << name;
        EXPECT_LT(Distance(most, high), 0.01f) << name;
    }
}

TEST_F(Drawing, AProgressBarFindsItsActiveFillAndScalesOnlyItsWidth) {
    CustomProgressBar bar{.sprProgressBar = SceneObject::Create().Add<WorldSprite>()};
    // Adds a sprite below the bar, where the bar looks for its fill.
    const auto addSprite = [&]() -> WorldSprite& {
        SceneObject& child = SceneObject::Create();
        child.SetParent(&bar.Object());
        return child.Add<WorldSprite>();
    };
    addSprite().Object().SetActive(false);
    // The only child is inactive and the bar's own sprite does not count, so there is no fill. The
    // failure is not remembered: the active child added next is found.
    EXPECT_THROW(bar.FillAmount(), Error);

    const WorldSprite& fill = addSprite();
    fill.Object().SetLocalScale({1, 2, 3});
    // Amounts are held between 0 and 1, so 1.5 shows as 1 and -0.2 as 0. Height and depth keep
    // their 2 and 3, which shows that only x is written.
    for (const auto& [given, shown] : {std::pair(0.25f, 0.25f), {1.5f, 1}, {-0.2f, 0}}) {
        bar.SetFillAmount(given);
        EXPECT_EQ(fill.Object().LocalScale(), Vec3(shown, 2, 3));
    }
}

}  // namespace
