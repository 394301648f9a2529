#include <algorithm>

#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/battle/field/camera_framing.h"
#include "tests/game_support/test_battle.h"

TEST(BattleCamera, FillsTheSpaceBetweenTheOverlaysBarsInEveryWindowShape) {
    TestBattle battle;
    const auto& framing = *SceneObject::FindAnywhere<CameraFraming>();
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1440, 1920), Vec2(1080, 2520)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Screen::SetSize(size);
        battle.Step();

        const Area free{{0, framing.coveredBottom}, {size.x, size.y - framing.coveredTop}};
        float leastRoom = size.y;
        for (const Vec3 point : framing.subject) {
            const Vec2 pixel = Camera::Main()->ToScreen(point);
            const Vec2 room = glm::min(pixel - free.min, free.max - pixel);
            leastRoom = std::min({leastRoom, room.x, room.y});
        }
        EXPECT_NEAR(leastRoom, 0, 1);
    }
}
