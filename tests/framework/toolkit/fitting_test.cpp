/*
 * Checks three helpers that adapt a UI to its screen, each on a small scene of its own: a root
 * kept inside the safe area, a canvas scaler that picks its match from the aspect ratio, and a
 * grid whose cells are held to a share of its width.
 */
#include "engine/ui/build.h"
#include "framework/ui/fitting/resolution_fixer.h"
#include "framework/ui/fitting/screen_safe_area.h"
#include "framework/ui/fitting/ui_grid_scaler.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Components;
using Fitting = EngineTest;

TEST_F(Fitting, AnchorsKeepToTheSafeAreaAndOffsetsToHalfOfItsMargins) {
    Screen::SetSafeArea({{0, 60}, {540, 840}});
    auto& fitter = SceneObject::Create().Add<ScreenSafeArea>();
    fitter.canvas = CreateCanvas("Canvas");
    fitter.root = AddRectangle(*fitter.canvas, "Root", Place::Fill());
    host->Step();
    EXPECT_EQ(fitter.root->ScreenArea(), Screen::SafeArea());
    fitter.CheckSafeArea();
    // The margins are 60 below and 960 - 840 = 120 above, so their halves give 30 and -60.
    EXPECT_EQ(fitter.root->OffsetMin(), Vec2(0, 30));
    EXPECT_EQ(fitter.root->OffsetMax(), Vec2(0, -60));
}

TEST_F(Fitting, OnlyAScreenWiderThanTheStandardMatchesTheHeight) {
    ResolutionFixer fixer;
    fixer.canvasScaler = SceneObject::Create().Add<Scaler>();
    for (auto [size, match] :
         {std::pair{Vec2(2340, 1080), 1}, {{1920, 1080}, 0}, {{1024, 768}, 0}}) {
        Screen::SetSize(size);
        fixer.Fix();
        // 2340/1080 is about 2.17, wider than 1920/1080 at 1.78. The equal ratio still gives 0.
        EXPECT_EQ(fixer.canvasScaler->match, match) << size.x;
    }
}

TEST_F(Fitting, GridCellsStayWithinTheirSharesOfTheWidth) {
    auto& grid = AddRectangle(CreateCanvas("Canvas"), "Grid", Place::Centred({1000, 400}))
                     .Object()
                     .Add<GridLayout>();
    auto& scaler = grid.Object().Add<UIGridScaler>();
    scaler.autoScaleWidth = true;
    // The limits are percentages of the grid's 1000 units, so widths are clamped to 200 to 300,
    // while the height of 77 is kept.
    scaler.cellMinWidth = 20;
    scaler.cellMaxWidth = 30;
    for (auto [before, after] : {std::pair{500, 300}, {100, 200}, {250, 250}}) {
        grid.cellSize = Vec2(before, 77);
        scaler.Validate();
        EXPECT_EQ(grid.cellSize, Vec2(after, 77));
    }
}

}  // namespace
