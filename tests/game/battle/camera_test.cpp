/*
 * Checks that the camera framing fits its subject between the covered strips at the top and bottom
 * of the screen, for several window shapes and slider values. The window is resized first, then
 * the slider value applied, and one step runs before measuring.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/battle/field/camera_framing.h"
#include "tests/game_support/test_battle.h"

TEST(BattleCamera, FillsTheSpaceBetweenTheOverlaysBarsInEveryWindowShape) {
    TestBattle battle;
    const auto& framing = *SceneObject::FindAnywhere<CameraFraming>();
    struct Case {
        Vec2 size;
        float slider;
    };
    for (const auto [size, slider] :
         {Case{{1080, 1920}, 0.3f}, Case{{1440, 1920}, 0.3f}, Case{{1080, 2520}, 0.3f},
          Case{{1080, 2520}, 0}, Case{{1440, 1920}, 1}}) {
        SCOPED_TRACE(fmt::format("{} x {} at {}", size.x, size.y, slider));
        Screen::SetSize(size);
        framing.Object().Get<CameraRotation>().OnChangeValue(slider);
        battle.Step();

        const Area free{{0, framing.coveredBottom}, {size.x, size.y - framing.coveredTop}};
        // Holds the smallest gap between a subject point and an edge: near 0, a point touches an
        // edge; below 0, one lies outside the free area.
        float leastRoom = size.y;
        for (const Vec3 point : framing.subject) {
            const Vec2 pixel = Camera::Main()->ToScreen(point);
            const Vec2 room = glm::min(pixel - free.min, free.max - pixel);
            leastRoom = std::min({leastRoom, room.x, room.y});
        }
        EXPECT_NEAR(leastRoom, 0, 1);
    }
}
