/*
 * Tests the overlay that dims the screen except for a hole over a target. The fixture adds a
 * button to the guide scene and counts in settled how often a focus reports that it has finished.
 * The tests start a focus, run the host for a set time, and compare the hole with the target in
 * pixels or canvas units. Between them they cover targets in the UI and in the world, holes shaped
 * by a picture, and focuses that are cut off.
 */
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/interface.h"
#include "tests/framework/ui/guide_scene.h"

namespace {

class FocusTest : public GuideScene {
protected:
    void Focus(float time) {
        focus.FocusToTarget(button.Rect(), time, [this] { ++settled; });
    }

    Button& button =
        AddButton(*main, "Target", Place::Centred({200, 140}, {300, -600}).WithPivot({0, 0}));
    Zentha::Components::HoledLayerMask& focus = *manager->focusHole;
    Rectangle& hole = focus.GetHoleTransform();
    int settled = 0;
};

TEST_F(FocusTest, TheHoleShrinksInRealTimeAndThenLetsPressesThroughToTheTargetAlone) {
    Clock::SetScale(0);
    Focus(0.5f);
    // The hole starts at ten times the target's size plus 5: 200 by 140 gives 2005 by 1405.
    EXPECT_EQ(hole.Size(), Vec2(2005, 1405));
    host->Run(0.4);
    EXPECT_GT(hole.Width(), 200);
    EXPECT_FALSE(finger.CanTap(button));
    EXPECT_FALSE(focus.handGO->IsActive());

    host->Run(0.2);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(focus.handGO->IsActive());
    const Area target = button.Rect().ScreenArea();
    // Samples pixel centres 7 pixels apart over the whole 540 by 960 screen. Each must hit
    // something, and it is the button's face exactly where the point lies in the target, so the
    // overlay has to catch the presses elsewhere.
    for (float x = 2; x < 540; x += 7) {
        for (float y = 2; y < 960; y += 7) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            const auto hit = Interface::TopHitAt(point);
            ASSERT_TRUE(hit) << x << ", " << y;
            ASSERT_EQ(hit->visual == button.face.Get(), target.Contains(point)) << x << ", " << y;
        }
    }
}

TEST_F(FocusTest, ASettledHoleStaysOnATargetThatPulsesOrAWindowThatChanges) {
    Focus(0);
    // A time of 0 settles within the call, before any frame is run.
    EXPECT_EQ(settled, 1);
    button.Object().SetLocalScale(Vec3(1.2f));
    Screen::SetSize({900, 1200});
    host->Step(2);
    EXPECT_PRED2(Near, hole.ScreenArea().min, button.Rect().ScreenArea().min);
    EXPECT_PRED2(Near, hole.ScreenArea().max, button.Rect().ScreenArea().max);
}

TEST_F(FocusTest, AFocusThatIsReplacedOrSwitchedOffNeverCallsBack) {
    Focus(0.5f);
    host->Run(0.3);
    // This focus passes no callback, so a count above 0 could come only from one of the two
    // focuses that were cut off.
    focus.FocusToTarget(*main->guider, 0.5f);
    host->Run(1);
    Focus(0.5f);
    host->Run(0.3);
    focus.Active(false);
    host->Run(1);
    EXPECT_EQ(settled, 0);
}

TEST_F(FocusTest, AHoleOntoTheWorldIsSizedAndOffsetInCanvasUnits) {
    const Camera& camera = SceneObject::Create().Add<Camera>();
    SceneObject& house = SceneObject::Create();
    house.SetPosition({1, -2, 10});
    focus.ForcusToSceneObject(house, 0.5f, {{100, 100}, {400, 400}}, {}, 0, 20);
    host->Run(1);
    EXPECT_EQ(hole.Size(), Vec2(300));
    // The size is 400 - 100 = 300 canvas units. The offset of 20 units is 10 pixels, as the canvas
    // has two units to a pixel.
    EXPECT_PRED2(Near, hole.ScreenArea().Centre(),
                 Vec2(camera.ToScreen(house.Position())) + Vec2(0, 10));
}

TEST_F(FocusTest, AHoleShapedByAPictureDimsItsClearPixelsAndAFailureClearsTheShape) {
    Bitmap outline(2, 1);
    // An alpha of 1 out of 255 already counts as part of the shape. The mask is the reverse of the
    // outline: opaque where the picture is clear, and clear where it is not.
    outline.At(1, 0).a = 1;
    const Image& image = hole.Object().Get<Image>();
    focus.CreateHoleFromSprite(Picture::Create(outline));
    const Bitmap mask = image.picture->ReadPixels();
    EXPECT_EQ(mask.At(0, 0).a, 255);
    EXPECT_EQ(mask.At(1, 0).a, 0);

    // A render target makes the shaping fail. The earlier mask must not stay behind, so both the
    // picture and the image's alpha are cleared.
    focus.CreateHoleFromSprite(Picture::CreateTarget(8, 8));
    EXPECT_EQ(image.picture, nullptr);
    EXPECT_EQ(image.color.a, 0);
}

TEST_F(FocusTest, AnImmediateHoleMeetsASpriteARectangleOrAPointOfTheWorldWithoutTheHand) {
    const Camera& camera = SceneObject::Create().Add<Camera>();
    const Rectangle& screen = Rectangle::Of(canvas.Object());
    auto& sprite = SceneObject::Create().Add<WorldSprite>();
    const Rectangle& sign = Rectangle::Of(sprite.Object());
    sprite.size = {1, 0.5f};
    sprite.Object().SetPosition({1, -2, 10});
    sprite.Object().SetLocalScale(Vec3(2));
    const auto expectHole = [&](Vec3 place, Vec2 size) {
        host->Step(2);
        EXPECT_PRED2(Near, hole.ScreenArea().Centre(), Vec2(camera.ToScreen(place)));
        EXPECT_PRED2(Near, hole.Size(), size);
        EXPECT_FALSE(focus.handGO->IsActive());
    };

    // The sprite is 1 by 0.5 at scale 2, which measures 200 by 100 canvas units here, and the
    // extra 10 by 20 is added once, not per side. The point passed beside it is ignored in favour
    // of the sprite's position.
    focus.FocusToTargetImmediately(&sprite, Vec3(0), screen, &camera, {10, 20});
    expectHole(sprite.Position(), {210, 120});
    // With no sprite, the point is used and the size is taken as given. The camera may be null as
    // well.
    focus.FocusToTargetImmediately(nullptr, {-1, 1, 10}, screen, nullptr, {80, 60});
    expectHole({-1, 1, 10}, {80, 60});
    focus.FocusToTargetImmediately(sign, screen, &camera, {80, 60});
    expectHole(sprite.Position(), {82, 62});
}

}  // namespace
