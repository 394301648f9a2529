/*
 * Renders the interface into screenshots and counts pixels of pure colours to check filling,
 * clipping, fading, outlines and text in the world. The fixture's camera clears to blue, so red
 * and green come from what a test adds. The screen has 540 by 960 pixels, half the canvas units,
 * so a square of 400 units covers 200 by 200 pixels.
 */
#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/widget_group.h"
#include "tests/engine/ui/interface_test.h"

namespace {

class InterfaceDrawing : public InterfaceTest {
protected:
    InterfaceDrawing() { camera.background = Colors::Blue; }

    int Count(Color color) {
        const Bitmap shot = host->Screenshot(1);
        // The match is exact, so pixels blended by fading or at soft edges are not counted.
        return static_cast<int>(std::ranges::count(shot.Pixels(), Pixel::From(color)));
    }

    Camera& camera = SceneObject::Create().Add<Camera>();
};

TEST_F(InterfaceDrawing, AFilledImageCoversItsShareFromItsSide) {
    Image& image = AddImage(canvas, "Bar", Place::Centred({400, 400}), {}, Colors::Red);
    image.SetFill(0.25f);
    // The offset beside a mode is a pixel in the quarter that it fills. FromLeft covers -100 to
    // -50 and so contains -90; the turning modes start at the top and go right or left.
    for (const auto& [mode, inside] : {std::pair(FillMode::FromLeft, Vec2(-90, 0)),
                                       {FillMode::FromRight, {90, 0}},
                                       {FillMode::FromBottom, {0, -90}},
                                       {FillMode::FromTop, {0, 90}},
                                       {FillMode::Clockwise, {90, 80}},
                                       {FillMode::CounterClockwise, {-90, 80}}}) {
        image.fillMode = mode;
        const glm::ivec2 pixel = middle + inside;
        EXPECT_EQ(host->Screenshot(1).At(pixel.x, pixel.y), Pixel::From(Colors::Red));
        EXPECT_NEAR(Count(Colors::Red), 200 * 200 / 4.0, 200) << static_cast<int>(mode);
    }
}

TEST_F(InterfaceDrawing, MasksClipGroupsFadeAndLaterSiblingsCover) {
    SceneObject& window = AddRectangle(canvas, "Window", Place::Centred({200, 100})).Object();
    window.Add<ClipMask>();
    AddImage(window, "Under", Place::Fill(-300), {}, Colors::Green);
    // The window is 100 by 50 pixels. This image starts at half its width and sticks out on the
    // other sides, so the mask leaves 50 by 50 of it, and as much of the green one below.
    AddImage(window, "Over", Place::Between({0.5f, -1}, {2, 2}), {}, Colors::Red);
    EXPECT_EQ(Count(Colors::Green), 50 * 50);
    EXPECT_EQ(Count(Colors::Red), 50 * 50);

    window.Add<WidgetGroup>().alpha = 0.5f;
    canvas.Object().Add<WidgetGroup>().alpha = 0.5f;
    // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is about 64 of green over a background
    // without any.
    EXPECT_NEAR(host->Screenshot(1).At(250, 480).g, 64, 2);
}

TEST_F(InterfaceDrawing, AButtonShrinksWhilePressedAndGreysWhenUnusable) {
    Button& button = AddButton(canvas, "Button", Place::Centred({400, 400}), {}, Colors::Red);
    button.pressedScale = 0.5f;
    // A white tint leaves the red unchanged, so the pressed button can still be counted: half of
    // 200 pixels is a side of 100.
    button.pressedTint = Colors::White;
    finger.Press(middle);
    finger.Wait(0.2);
    EXPECT_EQ(Count(Colors::Red), 100 * 100);
    finger.Lift();
    finger.Wait(0.3);
    EXPECT_EQ(Count(Colors::Red), 200 * 200);

    button.SetUsable(false);
    const Pixel grey = host->Screenshot(1).At(270, 480);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b);
}

TEST_F(InterfaceDrawing, AnOutlineSurroundsTaggedLettersWithoutEatingThem) {
    Label& label = AddLabel(canvas, "Text", Place::Fill(), "<color=red>AVAVA", {.size = 200});
    const int letters = Count(Colors::Red);
    EXPECT_GT(letters, 5000);

    label.effects = {.outline = 0.12f, .outlineColor = Colors::Green};
    // Neighbouring letters stand close, so an outline drawn over them would cost more than this
    // one percent of red.
    EXPECT_NEAR(Count(Colors::Red), letters, letters / 100.0);
    EXPECT_GT(Count(Colors::Green), letters / 2);
}

TEST_F(InterfaceDrawing, LabelsAndCanvasesShowInTheWorld) {
    camera.Object().SetPosition({0, 0, -10});
    auto& label = SceneObject::Create().Add<WorldLabel>();
    label.SetText("100");
    label.color = Colors::Red;
    EXPECT_GT(Count(Colors::Red), 1000);

    auto& backdrop = SceneObject::Create().Add<Canvas>(CanvasMode::BeforeCamera);
    AddImage(backdrop, "Left", Place::Between({0, 0}, {0.25f, 1}), {}, Colors::Green);
    // A quarter of 540 is 135 columns over the full height; the tolerance is one column.
    EXPECT_NEAR(Count(Colors::Green), 135 * 960, 960);
}

}  // namespace
