/*
 * Draws small scenes on a black screen of 100 by 100 pixels and compares single pixels, or the
 * counts of draws, with what should be there. The camera is flat and shows ten units, so the world
 * point (x, y) lands on pixel (50 + 10x, 50 + 10y), counted from the lower left. Quads are given
 * in those same pixels through a drawable that runs a function whenever it is drawn, so a test can
 * change what the function refers to and look again. Looking draws the scene but doesn't step it.
 */
#include "engine/base/random.h"
#include "engine/host/screen.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/picture.h"
#include "engine/render/portrait.h"
#include "engine/render/quad_batch.h"
#include "engine/render/world_sprite.h"
#include "tests/engine/render/test_models.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Colors;

class Sketch : public Drawable {
public:
    explicit Sketch(std::function<void(QuadBatch&)> draw) : draw(std::move(draw)) {}
    void AddScreenQuads(QuadBatch& batch) override { draw(batch); }

private:
    std::function<void(QuadBatch&)> draw;
};

std::shared_ptr<Picture> Plain(Color color) {
    return Picture::Create(Bitmap(4, 4, Pixel::From(color)));
}

std::shared_ptr<Picture> RedThenBlue() {
    Bitmap pixels(16, 16);
    // The left 8 of the 16 columns are red and the rest blue.
    for (int i = 0; i < 256; ++i) pixels.Pixels()[i] = Pixel::From(i % 16 < 8 ? Red : Blue);
    return Picture::Create(pixels);
}

/// A black screen of 100 by 100 pixels, ten to a unit, with the origin in its middle.
class Drawing : public EngineTest {
protected:
    Drawing() { Screen::SetSize({100, 100}); }

    static Camera& AddCamera() {
        auto& camera = SceneObject::Create().Add<Camera>();
        camera.Object().SetPosition({0, 0, -10});
        camera.flatHeight = 10;
        return camera;
    }

    template <class T, class... Args>
    static T& Put(Vec3 position, Args&&... args) {
        SceneObject& object = SceneObject::Create();
        object.SetPosition(position);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    // Compares red, green and blue but not alpha. The usual tolerance of 0.04 is about 10 of 255
    // levels.
    testing::AssertionResult Shows(int x, int y, Color expected, float tolerance = 0.04f) {
        const Color seen = host->Screenshot(1).At(x, y).ToColor();
        const Color off = seen - expected;
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << seen.ToHex() << ", not " << expected.ToHex();
    }

    Camera& camera = AddCamera();
};

TEST_F(Drawing, CopiesOfAModelShareOneDrawAndKeepTheirOwnPoseAndColours) {
    const auto model = SlidingSquare();
    auto& moving = Put<ModelRenderer>({-2, 3, 0}, model, Material{.tint = Red});
    moving.Object().Add<Animator>(AnimationGraph::Make({{.clip = ClipOf(*model, "slide")}}));
    Put<ModelRenderer>({-2, -3, 0}, model, Material{.tint = Blue});
    // Far outside the view, which ends at x = 5, so it must be missing from the count of models
    // below.
    Put<ModelRenderer>({50, 0, 0}, model);
    host->Run(1.1);

    // The slide has carried the red square from x = -2 to 2, pixel 70, while the blue one, without
    // an animator, stays at 30.
    EXPECT_TRUE(Shows(70, 80, Red));
    EXPECT_TRUE(Shows(30, 80, Black));
    EXPECT_TRUE(Shows(30, 20, Blue));
    EXPECT_EQ(host->Draw().drawCalls, 1);
    EXPECT_EQ(host->Draw().models, 2);
}

TEST_F(Drawing, TeamSurfacesTakeTheAccentAndFollowTheLight) {
    Put<ModelRenderer>({0, 0, 0}, SlidingSquare(Model::Surface::Team), Material{.accent = Green});
    ShaderValues::Set("_ToonLightDirection", {0, 0, -1, 0});
    EXPECT_TRUE(Shows(50, 50, Green));
    // With the light turned round the surface keeps its accent but falls into shade.
    ShaderValues::Set("_ToonLightDirection", {0, 0, 1, 0});
    EXPECT_TRUE(Shows(50, 50, {0, 0.55f, 0}, 0.15f));
}

TEST_F(Drawing, ATextureScrollsAndRepeats) {
    auto& river =
        Put<ModelRenderer>({0, 0, 0}, SlidingSquare(), Material{.texture = RedThenBlue()});
    EXPECT_TRUE(Shows(55, 50, Blue));
    // Seven whole repeats and a half: the half swaps the two colours, and the rest checks that the
    // texture goes on beyond its edge.
    river.material.ShiftTextureTo("_MainTex", {7.5f, 0});
    EXPECT_TRUE(Shows(55, 50, Red));
}

TEST_F(Drawing, SpritesAndLinesHideBehindModelsUnlessToldOtherwise) {
    Put<ModelRenderer>({0, 0, 0}, SlidingSquare(), Material{.tint = Red});
    auto& near = Put<WorldSprite>({0, 0, 1});
    auto& far = Put<WorldSprite>({0, 0, 2});
    near.color = Green;
    far.color = Blue;
    // At y = 0.05 the line runs through the middle of pixel row 50. It is behind the square but
    // longer, so its end shows at x = 10.
    DebugLines::Add({{-5, 0.05f, 3}, {5, 0.05f, 3}, Yellow});
    EXPECT_TRUE(Shows(50, 50, Red));
    EXPECT_TRUE(Shows(10, 50, Yellow));

    // A debug line lasts until the next step.
    host->Step();
    EXPECT_TRUE(Shows(10, 50, Black));
    near.overEverything = far.overEverything = true;
    EXPECT_TRUE(Shows(50, 50, Green));
    // Among sprites drawn over everything the nearer one wins, until the sorting order overrules
    // depth.
    far.sortingOrder = 1;
    EXPECT_TRUE(Shows(50, 50, Blue));
    far.SetEnabled(false);
    EXPECT_TRUE(Shows(50, 50, Green));
}

TEST_F(Drawing, QuadsAreRegroupedByTextureWithoutChangingWhatLiesOnTop) {
    const auto red = Plain(Red), blue = Plain(Blue);
    Put<Sketch>({0, 0, 0}, [&](QuadBatch& batch) {
        // The strips don't touch one another, but within each the three quads overlap. So the
        // lower reds, the blues and the upper reds can each be drawn together, 3 draws for 12
        // quads, but the two groups of reds can't be joined across the blue.
        for (float y : {0, 25, 50, 75}) {
            batch.AddQuad({{0, y}, {90, y + 20}}, {.picture = red.get()});
            batch.AddQuad({{30, y}, {90, y + 20}}, {.picture = blue.get()});
            batch.AddQuad({{60, y}, {90, y + 20}}, {.picture = red.get()});
        }
    });
    EXPECT_TRUE(Shows(45, 85, Blue));
    EXPECT_TRUE(Shows(75, 85, Red));
    EXPECT_EQ(host->Draw().drawCalls, 3);

    // Replaces the pixels, and even the size, of a picture already in use.
    red->SetPixels(Bitmap(2, 2, Pixel::From(Green)));
    EXPECT_TRUE(Shows(75, 85, Green));
}

TEST_F(Drawing, AClipCutsAQuadWithoutSqueezingItsPicture) {
    const auto picture = RedThenBlue();
    Put<Sketch>({0, 0, 0}, [&](QuadBatch& batch) {
        batch.SetClip(Area{{40, 0}, {100, 50}});
        batch.AddQuad({{0, 0}, {100, 100}}, {.picture = picture.get()});
    });
    EXPECT_TRUE(Shows(35, 25, Black));
    EXPECT_TRUE(Shows(42, 25, Red));
    // The picture spans 0 to 100, so blue begins at 50. Squeezed into the clip from 40 to 100, it
    // would begin at 70 and this pixel would be red.
    EXPECT_TRUE(Shows(58, 25, Blue));
    EXPECT_TRUE(Shows(58, 55, Black));
}

TEST_F(Drawing, LooksBlendGreyGlowAndCutDistanceFieldsAtTheirEdge) {
    const auto field = Picture::CreateDistanceField(1, 1);
    // 100 of 255 is about 0.39, which lies outside an edge of 0.5 and inside one of 0.3.
    field->WriteDistances(0, 0, 1, 1, std::array<std::uint8_t, 1>{100});
    QuadLook look;
    camera.background = Blue;
    // Holds `look` by reference, so each assignment in the loop below changes the next drawing.
    Put<Sketch>({0, 0, 0}, [&](QuadBatch& batch) { batch.AddQuad({{0, 0}, {100, 100}}, look); });

    for (const auto& [given, expected] : std::vector<std::pair<QuadLook, Color>>{
             {{.color = Red.WithAlpha(0.5f)}, {0.5f, 0, 0.5f}},
             {{.color = Red, .greyscale = true}, {0.3f, 0.3f, 0.3f}},
             {{.color = Red, .glow = 1}, Magenta},
             {{.picture = field.get(), .color = Red, .edge = 0.5f}, Blue},
             {{.picture = field.get(), .color = Red, .edge = 0.3f}, Red}}) {
        look = given;
        EXPECT_TRUE(Shows(50, 50, expected));
    }
}

TEST_F(Drawing, ACameraDrawsItsLayerIntoAPictureOnlyWhileThatIsShown) {
    Camera& preview = AddCamera();
    preview.target = Picture::CreateTarget(64, 64);
    preview.layers = 1 << 5;
    // All layers but the preview's, so the model can reach the screen only by way of the picture.
    camera.layers = ~preview.layers;
    camera.background = Blue;
    Put<ModelRenderer>({0, 3, 0}, SlidingSquare(), Material{.tint = Red}).Object().SetLayer(5);
    // Nothing shows the picture yet, so its camera draws no model.
    EXPECT_EQ(host->Draw().models, 0);

    Put<Sketch>({0, 0, 0}, [&](QuadBatch& batch) {
        batch.AddQuad({{0, 0}, {50, 50}}, {.picture = preview.target.get()});
    });
    // At y = 3 the model is 8 tenths up the view, which is 40 in a quad 50 high.
    EXPECT_TRUE(Shows(25, 40, Red));
    EXPECT_TRUE(Shows(25, 10, Blue));
    // Where the main camera would show the model if it drew that layer.
    EXPECT_TRUE(Shows(50, 80, Blue));
}

TEST_F(Drawing, CamerasWithPicturesOfOneSizeDoNotHideEachOthersModels) {
    camera.layers = 1;
    const auto showInStrip = [](int layer, float depth, Color tint, float left) {
        Camera& preview = AddCamera();
        preview.target = Picture::CreateTarget(64, 64);
        preview.layers = 1 << layer;
        Put<ModelRenderer>({0, 0, depth}, SlidingSquare(), Material{.tint = tint})
            .Object()
            .SetLayer(layer);
        // The function outlives this call, so it keeps its own hold on the picture and a copy of
        // `left`.
        Put<Sketch>({0, 0, 0}, [picture = preview.target, left](QuadBatch& batch) {
            batch.AddQuad({{left, 0}, {left + 50, 100}}, {.picture = picture.get()});
        });
    };
    showInStrip(5, 0, Red, 0);
    // The green square is 5 further away than the red one. If depths from the first picture were
    // left over for the second, they would hide it.
    showInStrip(6, 5, Green, 50);
    EXPECT_TRUE(Shows(25, 50, Red));
    EXPECT_TRUE(Shows(75, 50, Green));
}

TEST_F(Drawing, APortraitFillsItsPictureWithAnOutlinedModelOnAClearBackground) {
    const auto model = SlidingSquare();
    const PortraitFraming framing{
        .width = 100, .height = 60, .yaw = 180, .pitch = 0, .outlineColor = Green};
    const auto portrait = Portrait(model, {.tint = Red}, framing);
    // The same request must give the same picture object and not a second drawing.
    EXPECT_EQ(portrait, Portrait(model, {.tint = Red}, framing));

    camera.background = Blue;
    Put<Sketch>({0, 0, 0}, [&](QuadBatch& batch) {
        batch.AddQuad({{0, 0}, {100, 60}}, {.picture = portrait.get()});
    });
    EXPECT_TRUE(Shows(26, 30, Red));
    EXPECT_TRUE(Shows(23, 30, Green));
    // Outside the outline the portrait is clear, so the background shows through.
    EXPECT_TRUE(Shows(20, 30, Blue));
}

TEST_F(Drawing, ParticlesFlyUntilClearedAndDrawingTakesNoRandomNumbers) {
    auto& effect = Put<ParticleEffect>({0, 0, 0});
    // A speed of 3 brings the particles to y = 3, pixel 80, after a second. That is half their
    // life, and without fading they still have their full colour.
    effect.emitters = {{.burst = 5, .life = {2}, .speed = {3}, .color = Red, .fadeOut = 0}};
    effect.Play();
    host->Run(1);

    // A copy of the stream, taken after the run: if drawing used up a number, the next bits of the
    // two would differ.
    RandomStream untouched = Random::Effects();
    EXPECT_TRUE(Shows(50, 80, Red));
    EXPECT_EQ(host->Draw().quads, 5);
    EXPECT_EQ(Random::Effects().Bits(), untouched.Bits());

    effect.Clear();
    EXPECT_EQ(host->Draw().quads, 0);
}

}  // namespace
