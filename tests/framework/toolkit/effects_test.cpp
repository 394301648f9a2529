/*
 * Tests visual effects on simulated time: tweens on objects and images, effects that hide
 * themselves, culling by the camera's direction, and containers that outlive a scene. The tests
 * start an effect, run the host for a stated time, then compare pose, alpha, activity or the text
 * that callbacks have built up. That text also shows which effects were cut off, as their
 * callbacks leave nothing in it.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "framework/ui/effects/dont_destroy_object.h"
#include "framework/ui/effects/fx_kinds.h"
#include "framework/ui/effects/occlusion_culler.h"
#include "framework/ui/effects/simple_tween_fx.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Components;
using Effects = EngineTest;

// A renderer with fixed bounds, reaching 1 to each side of its origin, so that culling has a known
// box to work with.
struct UnitBox : Renderer {
    Box LocalBounds() const override { return {Vec3(-1), Vec3(1)}; }
};

TEST_F(Effects, AShakeThatIsCutShortStillReturnsToTheFirstPose) {
    auto& effects = SceneObject::Create().Add<SimpleTweenFX>();
    // Game time stands still, yet the effects have to run on.
    Clock::SetScale(0);
    for (bool byShake : {true, false}) {
        SceneObject& target = SceneObject::Create();
        const Vec3 position(1, 2, 3);
        target.SetPosition(position);
        std::string finished;
        effects.Shake(target, 1, 0.5f, [&] { finished += "first"; });
        host->Run(0.3);
        // Makes sure the shake has really displaced the object before it is cut short; otherwise
        // the return to the first pose would prove nothing.
        ASSERT_NE(target.Position(), position);
        const auto note = [&] { finished += "second"; };
        if (byShake) {
            effects.Shake(target, 1, 0.5f, note);
        } else {
            effects.Bubble(target, Vec3(1), 1, note);
        }
        host->Run(1.1);
        // The second effect starts from a displaced pose but must end at the one before the first.
        // The callback of the first is dropped with it.
        EXPECT_EQ(target.Position(), position);
        EXPECT_EQ(target.Rotation(), NoRotation);
        EXPECT_EQ(finished, "second");
    }
}

TEST_F(Effects, AnEffectHidesAfterItsOwnOrACustomTimeOnlyIfAskedTo) {
    struct Case {
        bool autoDeactive;
        float custom, hiddenAt;
    };
    for (auto [autoDeactive, custom, hiddenAt] :
         {Case{true, 0, 2}, Case{true, 0.5f, 0.5f}, Case{false, 0.5f, 0}}) {
        SceneObject& object = SceneObject::Create();
        auto& effect = object.Add<FX_AnimationComponent>();
        effect.animator = object.Add<Animator>(
            AnimationGraph::Make({{.clip = {"rest", 1}}, {.clip = {"burst", 2}}}));
        effect.triggerValue = 1;
        const double began = Clock::Now();
        double hidden = began;
        effect.onHidden.Add([&] { hidden = Clock::Now(); });
        effect.Play(autoDeactive, custom);
        EXPECT_EQ(effect.animator->StateName(), "burst");
        host->Run(3);
        // Allows for the hiding to fall on a frame a little after the exact time.
        EXPECT_NEAR(hidden - began, hiddenAt, 0.04);
        EXPECT_EQ(object.IsActive(), !autoDeactive);
    }
}

TEST_F(Effects, MovingObjectsAreCulledAsTheCameraTurnsAndStaticOnesOnce) {
    auto& culler = SceneObject::Create().Add<OcclusionCuller>();
    // Runs the culler while there is no camera at all, which it must withstand.
    host->Step(2);
    SceneObject& camera = SceneObject::Create().Add<Camera>().Object();
    host->Step(2);
    const auto place = [](float z, bool isStatic) {
        Ref<Renderer> box;
        Assemble([&] {
            box = SceneObject::Create().Add<UnitBox>();
            box->Object().SetPosition({0, 0, z});
            auto& culled = box->Object().Add<OcclusionCulledRenderer>();
            culled.isStatic = isStatic;
            culled.CacheRenderers();
        });
        return box;
    };
    const auto ahead = place(10, false), behind = place(-10, false), fixed = place(-10, true);
    // Checked without a step in between, so the boxes are already culled when they have been
    // placed.
    EXPECT_TRUE(ahead->IsEnabled() && !behind->IsEnabled() && !fixed->IsEnabled());
    camera.SetForward({0, 0, -1});
    host->Step();
    // The two moving boxes swap as the view turns round. The static one now lies ahead too, but
    // keeps its first result.
    EXPECT_TRUE(!ahead->IsEnabled() && behind->IsEnabled() && !fixed->IsEnabled());
    EXPECT_EQ(culler.VisibleCount(), 1);
    culler.SetEnabled(false);
    // Switching the culler off brings back what it had hidden.
    EXPECT_TRUE(ahead->IsEnabled());
}

TEST_F(Effects, FadesRunWhilePausedAndAHighlightCutsOneOff) {
    auto& effects = SceneObject::Create().Add<SimpleTweenFX>();
    Image& image = AddImage(CreateCanvas("Canvas"), "Image", {});
    Clock::SetScale(0);
    std::string finished;
    effects.FadeOut(image, 1, [&] { finished += "out "; });
    host->Run(1.1);
    EXPECT_EQ(image.color.a, 0);

    effects.FadeIn(image, 2, [&] { finished += "in "; });
    host->Run(0.5);
    EXPECT_GT(image.color.a, 0);
    // Starts 0.5 seconds into a 2-second fade, which is cut off: "in " never appears in finished,
    // and the alpha ends at 0.
    effects.SingleHightLight(image, 1, [&] { finished += "highlight"; });
    host->Run(2);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(finished, "out highlight");
}

TEST_F(Effects, EffectsOnAnObjectAndOnItsImageLeaveEachOtherAlone) {
    auto& effects = SceneObject::Create().Add<SimpleTweenFX>();
    Image& image = AddImage(CreateCanvas("Canvas"), "Image", {});
    SceneObject& target = image.Object();
    std::string finished;
    const auto note = [&](const char* what) { return [&finished, what] { finished += what; }; };

    effects.Bubble(target, Vec3(1), 1, note("bubble "));
    host->Run(0.3);
    // Begins at 0.3 and ends at 0.5 seconds, inside the bubble's one second, so its callback comes
    // first. If either cancelled the other, one word would be missing.
    effects.SingleHightLight(image, 0.2f, note("highlight "));
    host->Run(1);
    EXPECT_EQ(finished, "highlight bubble ");

    effects.FadeIn(image, 1, note("fade"));
    host->Run(0.3);
    // The reverse case: a short bubble on the object during a longer fade of its image, which must
    // still reach full alpha.
    effects.Bubble(target, Vec3(1), 0.2f, {});
    host->Run(1);
    EXPECT_EQ(finished, "highlight bubble fade");
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(Effects, AParticleEffectHidesWithItsLastParticleAndPlaysAgain) {
    SceneObject& object = SceneObject::Create();
    auto& effect = object.Add<FX_ParticleComponent>();
    effect.particles = object.AddChild("Sparks").Add<ParticleEffect>();
    // Leaves the start to Play, so that activating the object does not set the particles off by
    // itself.
    effect.particles->playsOnEnable = false;
    effect.particles->emitters = {{.rate = 10, .life = {0.5f}}};
    effect.SetSortingOrder(7);
    EXPECT_EQ(effect.particles->sortingOrder, 7);

    // The second round shows that an effect which has hidden itself can be activated and played
    // again. Hiding must fall between 1.4 and 1.6 seconds.
    for (int play = 0; play < 2; ++play) {
        object.SetActive(true);
        effect.Play(true);
        host->Run(1.4);
        EXPECT_TRUE(effect.particles->IsPlaying());
        host->Run(0.2);
        EXPECT_FALSE(object.IsActive());
    }
}

TEST_F(Effects, OnlyAContainerWithChildrenOutlivesItsScene) {
    const int scene = Scenes::Register("Empty", [] {});
    Scenes::Load(scene);
    const Ref<SceneObject> empty = SceneObject::Create().Add<DontDestroyObject>().Object();
    const Ref<SceneObject> child =
        SceneObject::Create().Add<DontDestroyObject>().Object().AddChild("Child");
    host->Step(3);
    // The childless container is gone after a few steps, before the second load; the other must
    // survive that load along with its child.
    EXPECT_FALSE(empty);
    Scenes::Load(scene);
    host->Step();
    EXPECT_TRUE(child);
}

TEST_F(Effects, RenderersAreCachedFromTheChildrenOnlyByThatScheme) {
    auto& culled = SceneObject::Create("Tree").Add<OcclusionCulledRenderer>();
    culled.Object().AddChild("Crown").Add<UnitBox>();
    // Under the default scheme the child's renderer is not picked up, and the log gets a line
    // naming the object.
    culled.CacheRenderers();
    EXPECT_TRUE(culled.renderers.empty());
    EXPECT_TRUE(log.Contains("Tree has DistanceCulledRenderer component"));
    culled.scheme = RendererCachingScheme::Children;
    culled.CacheRenderers();
    EXPECT_EQ(culled.renderers.size(), 1);
}

}  // namespace
