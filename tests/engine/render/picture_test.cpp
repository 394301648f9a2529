/*
 * Checks that pictures load with their pixels and slice borders, and that a sliced quad gets the
 * right corner positions and texture coordinates.
 */
#include "engine/render/picture.h"

#include "engine/render/quad_batch.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_test.h"

namespace {

using PictureTest = EngineTest;

TEST_F(PictureTest, LoadsItsPixelsAndBorders) {
    Bitmap drawn(6, 8);
    drawn.At(1, 7) = {10, 20, 30, 40};
    drawn.WritePng(dataFolder.Path() / "pictures/kit/box.png");
    ReplaceFile(dataFolder.Path() / "pictures/slices.json", R"({"kit/box": [1, 2, 3, 4]})");

    const ScopedResourceRoot root(dataFolder.Path());
    const auto picture = Picture::Load("kit/box");
    EXPECT_EQ(picture->Size(), Vec2(6, 8));
    EXPECT_EQ(picture->Borders(), (SliceBorders{.left = 1, .top = 2, .right = 3, .bottom = 4}));
    // Row 7 is the last of 8, so a vertical flip in just one of writing and reading would move
    // this pixel to row 0.
    EXPECT_EQ(picture->ReadPixels().At(1, 7), drawn.At(1, 7));
}

TEST_F(PictureTest, SlicedCornersKeepTheirSizeUntilTheyNoLongerFit) {
    const auto picture = Picture::Create(Bitmap(40, 40), {10, 4, 10, 16});
    struct Case {
        Vec2 size, bottomLeftCorner;
    };
    // A width of 10 cannot hold borders of 10 + 10, so both axes shrink by 10 / 20 and the corner
    // (10, 16) becomes (5, 8), although the height alone would fit.
    for (auto [size, corner] : {Case{{100, 60}, {10, 16}}, Case{{10, 60}, {5, 8}}}) {
        QuadBatch batch;
        batch.Begin({200, 200});
        batch.AddSliced({{0, 0}, size}, {.picture = picture.get()});
        const QuadBatch::Vertex& inner = batch.VerticesOf(batch.Shapes().front())[2];
        // Positions run from -1 to 1 across a 200 wide target, so adding 1 and multiplying by 100
        // gives pixels.
        EXPECT_LT(glm::distance((Vec2(inner.position) + 1.0f) * 100.0f, corner), 0.01f);
        // The texture coordinates stay at 10 / 40 and 16 / 40 even when the corner shrinks.
        EXPECT_EQ(inner.uv, Vec2(0.25f, 0.4f));
    }
}

}  // namespace
