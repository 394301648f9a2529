/*
 * Places rectangles on a canvas and checks where they land. The canvas measures 1080 by 1920 units
 * on a 540 by 960 screen, so a unit is half a pixel until a test changes the screen. Position and
 * ScreenArea are in pixels, while anchored positions, offsets and sizes are in units. Direct
 * changes are read back at once; a new screen size or a layout component gets a host step first.
 */
#include "engine/host/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/scaler.h"
#include "tests/engine/ui/interface_test.h"

namespace {

using Rectangles = InterfaceTest;

TEST_F(Rectangles, AnchoredAndWorldPositionsAgreeUnderAScaler) {
    // From the screen's corner (540, 960), the offset of (-40, -100) units is (-20, -50) pixels.
    // The box hangs by its own top right corner, so its low corner lies a further (100, 50) pixels
    // in.
    Rectangle& box =
        AddRectangle(canvas, "Box", Place::Against(Anchor::TopRight, {-40, -100}, {200, 100}));
    EXPECT_THAT(box.Position(), IsAt(520, 910));
    EXPECT_THAT(box.ScreenArea().min, IsAt(420, 860));

    box.Object().SetPosition({270, 480, 0});
    EXPECT_THAT(box.AnchoredPosition(), IsAt(-540, -960));

    // Anchored units outlast a new screen size. The scale is now 1, so 1440 - 540 = 900 and 1920 -
    // 960 = 960.
    Screen::SetSize({1440, 1920});
    host->Step();
    EXPECT_THAT(box.AnchoredPosition(), IsAt(-540, -960));
    EXPECT_THAT(box.Position(), IsAt(900, 960));
}

TEST_F(Rectangles, TheScalerFitsTheReferenceOrMatchesASide) {
    struct Case {
        Scaling mode;
        float match;
        Vec2 screen, units;
    };
    auto& scaler = canvas.Object().Get<Scaler>();
    // Fitting takes the smaller side ratio: 720 / 1080 = 0.67 against 960 / 1920 = 0.5 gives 0.5,
    // hence 1440 by 1920 units. Matching takes the width's ratio at 0 and the height's at 1.
    for (const auto& [mode, match, screen, units] :
         {Case{Scaling::FitWhole, 0, {720, 960}, {1440, 1920}},
          Case{Scaling::FitWhole, 0, {540, 1260}, {1080, 2520}},
          Case{Scaling::Match, 0, {720, 960}, {1080, 1440}},
          Case{Scaling::Match, 1, {540, 1280}, {810, 1920}}}) {
        scaler.mode = mode;
        scaler.match = match;
        Screen::SetSize(screen);
        host->Step();
        EXPECT_THAT(canvas.Rect().Size(), IsAt(units.x, units.y));
        EXPECT_THAT(canvas.Rect().ScreenArea().max, IsAt(screen.x, screen.y));
    }
}

TEST_F(Rectangles, ChangesReachStretchedDescendantsAtOnce) {
    Rectangle& panel = AddRectangle(canvas, "Panel", Place::Centred({400, 400}));
    Rectangle& inner = AddRectangle(panel, "Inner", Place::Fill({10, 20, 30, 40}));
    Rectangle& corner = AddRectangle(inner, "Corner", Place::At(Anchor::TopRight, {0, 0}, {8, 8}));
    EXPECT_THAT(inner.OffsetMin(), IsAt(10, 40));
    EXPECT_THAT(inner.OffsetMax(), IsAt(-30, -20));

    // No step runs before the checks. The margins hold, so 600 - 10 - 30 = 560 and 200 - 20 - 40 =
    // 140.
    panel.SetSizeDelta({600, 200});
    EXPECT_THAT(inner.Size(), IsAt(560, 140));
    EXPECT_THAT(corner.Position(), IsAt(270 + 135, 480 + 40));

    panel.SetPivot(Anchor::BottomLeft);
    EXPECT_THAT(panel.ScreenArea().min, IsAt(270, 480));
    EXPECT_THAT(corner.Position(), IsAt(270 + 285, 480 + 90));
}

TEST_F(Rectangles, ACopyKeepsItsAnchorsAndAMovedObjectItsPlace) {
    SceneObject& model = SceneObject::CreateTemplate("Bar");
    Rectangle::Of(model).SetPlacement(Place::TopBand(100, 20));
    AddRectangle(model, "End", Place::At(Anchor::Right, {0, 0}, {10, 10}));

    auto& bar = Copy(model, &canvas.Object()).Get<Rectangle>();
    auto& end = bar.Object().FindChild("End")->Get<Rectangle>();
    EXPECT_THAT(bar.ScreenArea().min, IsAt(0, 900));
    EXPECT_THAT(end.Position(), IsAt(540, 925));

    // A new parent leaves the object in place on the screen and recomputes its anchored position:
    // 925 - 480 = 445 pixels, or 890 units.
    end.Object().SetParent(&canvas.Object());
    EXPECT_THAT(end.Position(), IsAt(540, 925));
    EXPECT_THAT(end.AnchoredPosition(), IsAt(0, 890));
}

TEST_F(Rectangles, AGridWrapsSkipsInactiveChildrenAndFitsItsHeight) {
    auto& grid = AddRectangle(canvas, "Grid", Place::TopBand(0)).Object().Add<GridLayout>();
    grid.cellSize = {340, 100};
    grid.spacing = {30, 20};
    grid.fitHeight = true;
    std::vector<Rectangle*> cells(5);
    for (Rectangle*& cell : cells) cell = &AddRectangle(grid, "Cell", {});
    // Three cells and two gaps fill the width exactly, 3 * 340 + 2 * 30 = 1080. With this one
    // skipped, four cells make two rows, 2 * 100 + 20 = 220 high.
    cells[1]->Object().SetActive(false);
    host->Step();

    EXPECT_EQ(grid.Rect().Height(), 220);
    EXPECT_THAT(cells[3]->ScreenArea().max, IsAt(540, 960));
    EXPECT_THAT(cells[4]->ScreenArea().min, IsAt(0, 850));
}

TEST_F(Rectangles, ALineCentresChildrenOfTheirOwnSizes) {
    auto& line = AddRectangle(canvas, "Line", Place::Fill()).Object().Add<LineLayout>();
    line.spacing = 20;
    AddRectangle(line, "Large", Place::Centred({300, 300}));
    Rectangle& small = AddRectangle(line, "Small", Place::Centred({80, 80}));
    host->Step();
    // The block of 300 + 20 + 80 = 400 units is centred, which puts the small child's middle 200 -
    // 40 = 160 units, or 80 pixels, from the centre.
    EXPECT_THAT(small.Position(), IsAt(270 + 80, 480));

    line.vertical = true;
    host->Step();
    EXPECT_THAT(small.Position(), IsAt(270, 480 - 80));
}

}  // namespace
