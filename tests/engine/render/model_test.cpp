/*
 * Checks models read from disk or built in memory, the objects that follow their nodes, and the
 * errors raised for files that cannot be read. SlidingSquare keeps the numbers small enough to
 * work out by hand. The damaged-file tests write into the fixture's data folder and then make it
 * the resource root, so anything taken from the real resources must be read before that switch.
 */
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/world_sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "tests/engine/render/test_models.h"
#include "tests/support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ModelTest = EngineTest;
using DamagedArt = EngineTest;

TEST_F(ModelTest, ALoadedUnitKeepsItsRightHandOnTheRightAndItsFacesOutward) {
    const auto model = Model::Load("units/melee_1_0");
    EXPECT_GT(model->PoseNode(model->FindNode("hand_r").value(), {})[3].x, 0);

    const auto indices = model->Indices();
    std::size_t outward = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](int n) { return model->Vertices()[indices[i + n]]; };
        // The edge to corner 2 is the first operand, so corners (-1,-1), (1,-1), (1,1) give (0, 0,
        // -4), which points to -z. Swapping the operands would turn every facing round and fail
        // the count below.
        const Vec3 facing = glm::cross(corner(2).position - corner(0).position,
                                       corner(1).position - corner(0).position);
        outward += glm::dot(facing, corner(0).normal) > 0;
    }
    EXPECT_GT(outward, indices.size() / 3 * 9 / 10);
}

TEST_F(ModelTest, FollowersOfACopyMoveWithItsOwnNodeThoughNothingIsDrawn) {
    const auto model = SlidingSquare();
    auto& source = SceneObject::CreateTemplate("Unit").Add<ModelRenderer>(model);
    source.Object().Add<Animator>(AnimationGraph::Make({{.clip = {"slide", 2}}}));
    source.AddFollowerOf("hand");
    source.AddPointAt("arm", "slide", 0.25f);

    SceneObject& unit = Copy(source.Object());
    unit.SetPosition({10, 0, 0});
    host->Run(1);
    // The copy stands at 10. The hand adds 2, half of the slide of 4, and the arm's point adds 1,
    // its place a quarter of the way through the clip.
    EXPECT_NEAR(unit.FindChild("hand")->Position().x, 12, 0.05f);
    EXPECT_NEAR(unit.FindChild("arm")->Position().x, 11, 1e-4f);
    EXPECT_THROW(source.AddPointAt("tail"), Error);
}

TEST_F(ModelTest, APoseBlendsWithTheClipThatIsFadingOut) {
    const auto model = SlidingSquare();
    const ModelClip* slide = model->FindClip("slide");
    // Time 0 has x 0 and time 1 has x 4, so a weight of 0.25 gives 1.
    EXPECT_NEAR(model->PoseNode(1, {slide, 0, slide, 1, 0.25f})[3].x, 1, 1e-5f);
}

TEST_F(DamagedArt, NamesItsFileWhenLoaded) {
    const std::string whole = Resources::ReadText("models/units/melee_1_0.glb");
    std::string overrun = whole;
    // Seven digits go in here and seven characters of the generator text come out below, so the
    // file keeps its length and just the count is wrong.
    overrun.replace(overrun.find("\"count\":"), 8, "\"count\":9999999");
    overrun.erase(overrun.find(",\"generator\":\"") + 14, 7);
    ReplaceFile(dataFolder.Path() / "models/cut.glb", whole.substr(0, whole.size() / 2));
    ReplaceFile(dataFolder.Path() / "models/overrun.glb", overrun);
    ReplaceFile(dataFolder.Path() / "models/empty.glb", "");
    ReplaceFile(dataFolder.Path() / "pictures/noise.png", "not a picture");

    const ScopedResourceRoot root(dataFolder.Path());
    for (const std::string name : {"cut", "overrun", "empty", "absent"}) {
        EXPECT_THAT([&] { Model::Load(name); }, ThrowsMessage<Error>(HasSubstr(name + ".glb")));
    }
    EXPECT_THAT([] { Model::Load("overrun"); }, ThrowsMessage<Error>(HasSubstr("does not fit")));
    for (const std::string name : {"noise", "absent"}) {
        EXPECT_THAT([&] { Picture::Load(name); }, ThrowsMessage<Error>(HasSubstr(name + ".png")));
    }
}

TEST_F(DamagedArt, APictureWithASoundHeaderIsReportedOnceWhenDrawn) {
    const auto file = dataFolder.Path() / "pictures/cut.png";
    Bitmap(64, 64).WritePng(file);
    // A PNG's signature and header chunk take 33 bytes, so 60 bytes keep the size readable while
    // the pixel data is cut short. Loading passes and the failure comes with drawing.
    ReplaceFile(file, ReadFile(file).substr(0, 60));

    const ScopedResourceRoot root(dataFolder.Path());
    SceneObject::Create().Add<Camera>().Object().SetPosition({0, 0, -5});
    SceneObject::Create().Add<WorldSprite>().picture = Picture::Load("cut");
    host->Draw();
    host->Draw();
    ExpectFailures(1);
    EXPECT_TRUE(log.Contains("cut.png"));
}

}  // namespace
