/*
 * Checks which taps become clicks: what may lie in the way, where the finger has to lift, how far
 * the touch area reaches and how canvases in the world rank against overlays. A tap passes through
 * the hit test, and a button made by AddCountedButton that accepts it raises clicks. That counter
 * runs on through a test, so loops set it back to 0 before they tap.
 */
#include <functional>

#include "engine/render/camera.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget_group.h"
#include "tests/engine/ui/interface_test.h"

namespace {

using Pointer = InterfaceTest;

TEST_F(Pointer, APressReachesAButtonUnlessSomethingIsInTheWay) {
    struct Stage {
        Canvas& canvas;
        SceneObject& panel;
        Button& button;

        Image& Cover() const { return AddImage(canvas, "Cover", Place::Fill(), {}, Colors::Clear); }
        WidgetGroup& Group() const { return panel.Add<WidgetGroup>(); }
    };
    struct Case {
        const char* what;
        bool clicked;
        std::function<void(Stage)> arrange;
    };
    // A button faded to alpha 0 still takes presses, and so does one flattened by a z scale of 0.
    // The case that stops the clock comes last because the loop does not set the scale back.
    const Case cases[] = {
        {"nothing", true, [](Stage) {}},
        {"a clear cover", false, [](Stage s) { s.Cover(); }},
        {"a cover that takes none", true, [](Stage s) { s.Cover().takesPresses = false; }},
        {"an earlier sibling", true, [](Stage s) { s.Cover().Object().MoveToFirst(); }},
        {"its own child", true, [](Stage s) { AddImage(s.button, "Icon", Place::Fill()); }},
        {"a label", true, [](Stage s) { AddLabel(s.canvas, "Text", Place::Fill(), "Hi"); }},
        {"a higher canvas", false,
         [](Stage s) {
             // In first place the cover would lie below the panel; its own canvas order is what
             // keeps it on top.
             s.Cover().Object().Add<Canvas>().ownOrder = true;
             s.canvas.Object().FindChild("Cover")->MoveToFirst();
         }},
        {"a lower canvas", true,
         [](Stage s) {
             auto& nested = s.Cover().Object().Add<Canvas>();
             nested.ownOrder = true;
             // The reverse: the cover is the last sibling, but -1 sorts its canvas below the
             // button.
             nested.sortingOrder = -1;
         }},
        {"unusable", false, [](Stage s) { s.button.SetUsable(false); }},
        {"disabled", false, [](Stage s) { s.button.SetEnabled(false); }},
        {"an unusable group", false, [](Stage s) { s.Group().usable = false; }},
        {"a group that takes none", false, [](Stage s) { s.Group().takesPresses = false; }},
        {"a faded group", true, [](Stage s) { s.Group().alpha = 0; }},
        {"a mask", false, [](Stage s) { s.panel.Add<ClipMask>(); }},
        {"a z scale of 0", true, [](Stage s) { s.panel.SetLocalScale({1, 1, 0}); }},
        {"a scale of 0", false, [](Stage s) { s.panel.SetLocalScale(Vec3(0)); }},
        {"a quarter turn", false, [](Stage s) { s.panel.SetLocalRotation(FromEuler({0, 0, 90})); }},
        {"time standing still", true, [](Stage) { Clock::SetScale(0); }},
    };
    for (const auto& [what, clicked, arrange] : cases) {
        Canvas& own = CreateCanvas("Stage");
        Rectangle& panel = AddRectangle(own, "Panel", Place::Centred({100, 100}));
        // The button sits 300 units, or 150 pixels, to the right of the small panel's centre. A
        // mask on the panel thus cuts it off, and a quarter turn swings it away from the tapped
        // point.
        Button& button = AddCountedButton(panel, Place::Centred({200, 200}, {300, 0}));
        clicks = 0;
        arrange({own, panel.Object(), button});
        finger.TapAt(middle + Vec2(150, 0));
        EXPECT_EQ(clicks, clicked ? 1 : 0) << what;
        own.Object().DestroyNow();
    }
}

TEST_F(Pointer, AClickNeedsTheFingerToLiftOnTheButton) {
    Button& button = AddCountedButton(canvas, Place::Centred({400, 400}));
    // The button reaches 100 pixels from the middle, so one drag ends outside it and the other
    // starts there. Neither may count.
    finger.Drag(middle, middle + Vec2(200, 0));
    finger.Drag(middle + Vec2(200, 0), middle);
    finger.Press(middle);
    EXPECT_TRUE(button.IsPressed());
    // Going to the background drops the press, so the lift after the return is not a click.
    finger.Background();
    finger.Foreground();
    EXPECT_FALSE(button.IsPressed());
    finger.Lift();
    EXPECT_EQ(clicks, 0);

    finger.Drag(middle, middle + Vec2(99, 0));
    EXPECT_EQ(clicks, 1) << "the pressed look must not shrink the touch area";
}

TEST_F(Pointer, ASmallButtonTakesAFingersWidth) {
    AddCountedButton(canvas, Place::Centred({40, 40}));
    // The button is drawn just 10 pixels to either side, yet a tap 31 pixels off counts and one at
    // 34 does not.
    finger.TapAt(middle + Vec2(31, 0));
    finger.TapAt(middle + Vec2(34, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AClickMayDestroyTheWholeCanvas) {
    // The canvas and its button go away while the clicked event is still being raised, and the
    // second tap must find nothing.
    AddCountedButton(canvas, Place::Fill()).clicked.Add([this] { canvas.Object().DestroyNow(); });
    finger.TapAt(middle);
    finger.TapAt(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, CanvasesInTheWorldArePressedThroughTheirCameraAndUnderOverlays) {
    auto& camera = SceneObject::Create().Add<Camera>();
    camera.Object().SetPosition({3, 10, -20});
    camera.Object().LookAt({0, 0, 0});
    for (const CanvasMode mode : {CanvasMode::BeforeCamera, CanvasMode::World}) {
        auto& placed = SceneObject::Create().Add<Canvas>(mode);
        // Even a sorting order of 5 must not lift this canvas above the overlay's cover added
        // below.
        placed.sortingOrder = 5;
        if (mode == CanvasMode::World) placed.Object().SetLocalScale(Vec3(0.02f));
        Button& button = AddCountedButton(placed, Place::Centred({130, 130}, {100, 200}));
        const Vec2 seen = camera.ToScreen(button.Position());
        // On this canvas a unit is one pixel, so the offset (100, 200) from the middle (270, 480)
        // gives (370, 680).
        if (mode == CanvasMode::BeforeCamera) EXPECT_THAT(seen, IsAt(370, 680, 0.1f));

        clicks = 0;
        finger.TapAt(seen);
        finger.TapAt(middle);
        Image& cover = AddImage(canvas, "Cover", Place::Fill());
        finger.TapAt(seen);
        EXPECT_EQ(clicks, 1);
        // The hits include the button beneath the cover, although the cover alone receives the
        // tap.
        EXPECT_EQ(Interface::HitsAt(seen).size(), 2u);
        cover.Object().DestroyNow();
        placed.Object().DestroyNow();
    }
}

}  // namespace
