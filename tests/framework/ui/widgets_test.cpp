/*
 * Drives the UI widgets with a simulated finger and a stepped host, then compares positions,
 * sizes, colours and materials with expected figures. GuideScene supplies the canvas, the finger
 * and the host; a test adds its widget, sets the public fields and then acts on it. Where a change
 * is animated, the host runs for a while before the result is read.
 */
#include <vector>

#include "engine/render/picture.h"
#include "framework/ui/widgets/content_rect_size_filter.h"
#include "framework/ui/widgets/custom_toggle_group.h"
#include "framework/ui/widgets/custom_toggle_slider.h"
#include "framework/ui/widgets/horizontal_alignment_ui.h"
#include "framework/ui/widgets/joystick_area.h"
#include "framework/ui/widgets/simple_button.h"
#include "tests/framework/ui/guide_scene.h"

namespace {

using namespace Zentha::Components;
using WidgetsTest = GuideScene;

TEST_F(WidgetsTest, AnInactiveButtonIsGreyAndClicksOnlyIfItsActionWakesIt) {
    auto& button = AddControl<SimpleRichTextButton>(canvas, "Button", Place::Centred({300, 200}));
    const Label& label = AddLabel(button, "Label", Place::Fill(), "Go");
    button.mFontColorSwap = true;
    button.mFontColorInactive = Colors::Black;
    int clicks = 0;
    int refusals = 0;
    button.clicked.Add([&] { ++clicks; });
    const Area area = button.Rect().ScreenArea();

    button.SetEnable(false);
    EXPECT_EQ(button.ImgMaterial(), JustButton::GetGreyMat());
    EXPECT_EQ(label.color, Colors::Black);
    finger.TapAt(area.Centre());
    // The tap after this counts 1 and leaves the button off. The next press counts 2 and enables
    // it, and that same press then ends in the single click.
    button.SetInactiveStateAction([&] { button.SetEnable(++refusals == 2); });
    finger.TapAt(area.Centre());
    EXPECT_EQ(clicks, 0);

    finger.Press(area.Centre());
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.95f);
    finger.Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.ImgMaterial(), nullptr);
    EXPECT_EQ(button.Rect().Pivot(), Anchor::Bottom);
    // Pressing scales the button to 0.95 and the pivot ends at the bottom, yet after release it
    // must cover the same area as before.
    EXPECT_EQ(button.Rect().ScreenArea(), area);
}

TEST_F(WidgetsTest, ASliderToggleShowsItsStateAndAHighlightEndsOnItsLatestTarget) {
    auto& toggle =
        AddControl<CustomToggleSlider>(canvas, "Toggle", Place::Centred({200, 100}, {0, 300}));
    const Image& knob = AddImage(toggle, "Knob", {});
    toggle.toggleTransform = knob.Rect();
    toggle.onPosition = {50, 0};
    toggle.enableOnOffColor = toggle.enableOnOffContent = true;
    toggle.onColor = Colors::Black;
    toggle.offObjects = {toggle.Object().AddChild("Off")};
    finger.Tap(toggle);
    EXPECT_EQ(knob.Rect().AnchoredPosition(), Vec2(50, 0));
    EXPECT_EQ(knob.color, Colors::Black);
    EXPECT_FALSE(toggle.offObjects[0]->IsActive());

    auto& group = canvas.Object().Add<CustomToggleGroup>();
    group.dynamicBackground = AddRectangle(canvas, "Highlight", {});
    // The half-second move to the guider is cut short after 3 steps by the new target. One second
    // is enough for both moves to end, so an old one left running would pull the highlight away
    // again.
    for (const float seconds : {0.1f, 0.0f}) {
        group.SetTarget(*main->guider, 0.5f);
        host->Step(3);
        group.SetTarget(toggle.Rect(), seconds);
        host->Run(1);
        EXPECT_EQ(group.dynamicBackground->ScreenArea(), toggle.Rect().ScreenArea());
    }
}

TEST_F(WidgetsTest, AJoystickComesToTheFingerAndReportsAtMostAFullDeflection) {
    auto& area = AddImage(canvas, "Area", Place::Fill()).Object().Add<JoystickArea>();
    auto& stick = AddRectangle(area, "Stick", {}).Object().Add<Joystick>();
    stick.thumb = AddRectangle(stick, "Thumb", {}).Object();
    area.canvas = canvas;
    area.joystick = stick;
    std::vector<Vec3> reports;
    stick.onDrag = [&](Vec3 deflection) { reports.push_back(deflection); };

    finger.Press({100, 100});
    finger.MoveTo({190, 220}, 0.1);
    finger.Wait(0.1);
    // The finger moves by (90, 120), a length of 150, beyond the stick's reach. The report is cut
    // to length 1, (0.6, 0.8), and the thumb stops 50 from the centre, at (30, 40).
    EXPECT_PRED2(Near, Vec2(reports.at(reports.size() - 1)), Vec2(0.6f, 0.8f));
    EXPECT_PRED2(Near, Vec2(stick.thumb->LocalPosition()), Vec2(30, 40));

    finger.Lift();
    reports.clear();
    finger.Wait(0.1);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(stick.Object().IsActive());
    EXPECT_PRED2(Near, Vec2(stick.thumb->LocalPosition()), Vec2(0));
}

TEST_F(WidgetsTest, ARowSkipsInactiveChildrenAndKeepsAShortenedStep) {
    using enum HorizontalAlignmentUI::Alignment;
    auto& row = AddRectangle(canvas, "Row", {}).Object().Add<HorizontalAlignmentUI>();
    std::vector<Rectangle*> cells(5);
    for (Rectangle*& cell : cells) cell = &AddRectangle(row, "Cell", {});
    cells[1]->Object().SetActive(false);
    row.cellDistance = 100;
    row.yOffset = 10;

    struct Case {
        HorizontalAlignmentUI::Alignment alignment;
        float limit;
        Vec2 first, last;
    };
    // Four active cells make three steps: 3 x 100 across and 3 x 10 up. A limit of 200 cuts the
    // step to 50, so the last cell sits at x 150, while the y step stays 10. The last case has no
    // limit but still finds the step at 50, so the order of the cases matters.
    for (const auto [alignment, limit, first, last] :
         {Case{Left, 0, {0, 0}, {300, 30}}, Case{Right, 0, {-300, -30}, {0, 0}},
          Case{Center, 0, {-150, 10}, {150, 40}}, Case{Left, 200, {0, 0}, {150, 30}},
          Case{Right, 0, {-150, -30}, {0, 0}}}) {
        row.alignmentType = alignment;
        row.maxContainerWidth = limit;
        bool finished = false;
        row.AlignByTweener([&] { finished = true; });
        host->Run(0.3);
        EXPECT_TRUE(finished);
        EXPECT_PRED2(Near, cells.front()->AnchoredPosition(), first);
        EXPECT_PRED2(Near, cells.back()->AnchoredPosition(), last);
    }
}

TEST_F(WidgetsTest, ContentGrowsRoundItsChildrenAndScrollsToOneOfThem) {
    Rectangle& content = AddRectangle(canvas, "Content", {});
    const Rectangle& child = AddRectangle(content, "Child", Place::Centred({40, 30}, {30, 25}));
    auto& filter = content.Object().Add<ContentRectSizeFilter>();
    filter.m_Content = content;
    filter.AutoSize();
    // The child's far edges lie at 30 + 40 / 2 = 50 and 25 + 30 / 2 = 40, which become the
    // content's size.
    EXPECT_EQ(content.Size(), Vec2(50, 40));

    // There is no child 1, so the content stays put.
    filter.MoveContentToChild(1);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0));
    filter.MoveContentToChild(0, true);
    host->Run(0.2);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    host->Run(0.1);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(-30, -25));

    filter.RepositionChildren();
    EXPECT_EQ(child.AnchoredPosition(), Vec2(5, 5));
}

TEST_F(WidgetsTest, AnImageIsSizedByTheAxesThatAreFixed) {
    struct Case {
        Vec2 fixed, size;
    };
    // The picture is 2:1, so one fixed axis gives the other: height 80 makes width 160. With both
    // fixed, the width is used and the height is 100, not 180. With neither, the size is 100 x 100
    // and not the picture's.
    for (const auto [fixed, size] : {Case{{0, 80}, {160, 80}}, Case{{120, 0}, {120, 60}},
                                     Case{{120, 180}, {120, 100}}, Case{{0, 0}, {100, 100}}}) {
        auto& holder = AddImage(canvas, "Holder", {}).Object().Add<ImageWithText>();
        holder.mAutoReize = true;
        holder.mFixedSize = fixed;
        holder.SetSprite(Picture::Create(Bitmap(200, 100)));
        EXPECT_PRED2(Near, holder.Rect().Size(), size);
    }
}

TEST_F(WidgetsTest, AButtonThatSwapsPicturesIsNeverGreyed) {
    auto& button = AddControl<JustButton>(canvas, "Button", Place::Centred({300, 200}));
    button.mImgSwapEnabled = true;
    button.mImgActive = Picture::Create(Bitmap(1, 1));
    button.mImgInactive = Picture::Create(Bitmap(1, 1));
    for (const bool active : {false, true}) {
        button.SetEnable(active);
        EXPECT_EQ(button.Img()->picture, active ? button.mImgActive : button.mImgInactive);
        // The swapped picture already shows the state, so no grey material is set even when the
        // button is off.
        EXPECT_EQ(button.ImgMaterial(), nullptr);
    }
}

TEST_F(WidgetsTest, ChildrenAreArrangedAtAnEvenPace) {
    auto& row = AddRectangle(canvas, "Row", {}).Object().Add<HorizontalAlignmentUI>();
    const Rectangle& cell = AddRectangle(row, "Cell", {});
    row.Init();
    row.StartRoutine(row.IEArrangeChildren({{0, 0}}, {{100, 40}}, 1));
    host->Run(0.5);
    // Half of a one-second move puts x near 50; the tolerance of 4 allows for whole frames.
    EXPECT_NEAR(cell.AnchoredPosition().x, 50, 4);
    host->Run(0.6);
    EXPECT_EQ(cell.AnchoredPosition(), Vec2(100, 40));
}

}  // namespace
