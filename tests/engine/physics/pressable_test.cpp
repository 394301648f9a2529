/*
 * Presses the pointer on a row of levers behind one another and counts which of them respond. The
 * camera looks along the row, so the middle of the screen lies over all of them, and the nearest
 * is only a trigger. Each press is held for several steps before it is lifted, so a press that
 * repeated while held would show in the count.
 */
#include "engine/physics/pressable.h"

#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

struct Lever : Pressable {
    void OnPressed() override { ++presses; }
    int presses = 0;
};

Lever& LeverAt(float z, ColliderRole role) {
    SceneObject& object = SceneObject::Create("Lever");
    object.SetPosition({0, 0, z});
    object.Add<BoxCollider>().role = role;
    return object.Add<Lever>();
}

using PressableTest = EngineTest;

TEST_F(PressableTest, OnlyTheNearestBodyUnderThePointerIsPressedAndOnlyOnce) {
    SceneObject::Create("Camera").Add<Camera>();
    const Lever& sensor = LeverAt(5, ColliderRole::Trigger);
    const Lever& front = LeverAt(10, ColliderRole::Body);
    const Lever& behind = LeverAt(15, ColliderRole::Body);
    // The second point is near a corner of the screen, beside the levers, and must add nothing to
    // the count of 1.
    for (const Vec2 point : {settings.size / 2.0f, Vec2(5, 5)}) {
        InputFeed::Press(point);
        host->Step(3);
        InputFeed::Lift(point);
        host->Step();
    }
    EXPECT_EQ(front.presses, 1);
    EXPECT_EQ(sensor.presses + behind.presses, 0);
}

}  // namespace
