/*
 * Checks how a camera maps the world to the screen and back, what it sees and which camera counts
 * as the main one. The fixture supplies a camera at the origin that looks along +z, and each test
 * changes its view or the screen before asking. Expected places rest on one rule: with a field of
 * view of 90 degrees, the view reaches as far up and down as the point is deep.
 */
#include "engine/render/camera.h"

#include "engine/host/screen.h"
#include "engine/render/picture.h"
#include "engine/render/world_sprite.h"
#include "tests/support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    Camera& camera = SceneObject::Create().Add<Camera>();
};

TEST_F(CameraTest, SeesXToTheRightAndYUpWithinItsFieldOfView) {
    camera.fieldOfView = 90;
    // The screen is 540 by 960 with y upwards. At depth 10 half its height shows 10 units, so a
    // unit is 48 pixels and x = 5 lands at 270 + 240 = 510. The third number is the depth.
    EXPECT_LT(Distance(camera.ToScreen({0, 10, 10}), {270, 960, 10}), 0.01f);
    EXPECT_LT(Distance(camera.ToScreen({5, 0, 10}), {510, 480, 10}), 0.01f);
}

TEST_F(CameraTest, ConversionsRaysAndTheDrawingMatrixAgree) {
    camera.Object().SetPosition({3, 40, -30});
    camera.Object().SetRotation(FromEuler({55, 20, 5}));
    // At 0 the view is in perspective; otherwise it is flat and this many units high.
    for (float flatHeight : {0.0f, 50.0f}) {
        camera.flatHeight = flatHeight;
        const Vec3 point{7, 1, -4};
        const Vec3 onScreen = camera.ToScreen(point);
        EXPECT_LT(Distance(camera.FromScreen(onScreen), point), 0.001f);

        const Ray ray = camera.RayThrough(onScreen);
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 0.01f);

        const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
        // Dividing by w gives -1 to 1 across the screen, which is brought to 0 to 1 and then to
        // pixels.
        const Vec2 drawnAt = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
        EXPECT_LT(glm::distance(drawnAt, Vec2(onScreen)), 0.01f);
    }
}

TEST_F(CameraTest, ATallScreenKeepsTheSidesOfTheView) {
    camera.narrowestAspect = 9 / 16.0f;
    // Measured while the screen still has exactly the narrowest aspect, 540 / 960. The new size is
    // narrower, so the view must grow upwards instead of losing its sides.
    const float usual = camera.ToViewport({3, 0, 10}).x;
    Screen::SetSize({540, 1260});
    EXPECT_NEAR(camera.ToViewport({3, 0, 10}).x, usual, 1e-5f);
}

TEST_F(CameraTest, ARendererIsVisibleWhileAnyOfItLiesInAViewThatShowsItsLayer) {
    camera.fieldOfView = 90;
    // A bit for each layer: this shows layer 0 and not layer 3.
    camera.layers = 1;
    auto& sprite = SceneObject::Create().Add<WorldSprite>();
    sprite.size = {2, 2};
    struct Case {
        Vec3 position;
        int layer;
        bool visible;
    };
    // At depth 10 the view ends at y = 10 and the sprite reaches 1 beyond its centre, so it is out
    // of sight from 11 on. The last two cases lie behind the camera and past its far end.
    for (auto [position, layer, visible] :
         {Case{{0, 0, 10}, 0, true}, Case{{0, 0, 10}, 3, false}, Case{{0, 10.9f, 10}, 0, true},
          Case{{0, 11.1f, 10}, 0, false}, Case{{0, 0, -10}, 0, false},
          Case{{0, 0, 1001}, 0, false}}) {
        sprite.Object().SetPosition(position);
        sprite.Object().SetLayer(layer);
        EXPECT_EQ(sprite.IsVisible(), visible) << position.y << ", " << position.z << ", " << layer;
    }
}

TEST_F(CameraTest, TheMainCameraIsNeverOneThatDrawsIntoAPicture) {
    auto& preview = SceneObject::Create().Add<Camera>();
    // Puts it ahead of the other camera, so that only its target can rule it out.
    preview.order = -1;
    preview.target = Picture::CreateTarget(8, 8);
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
