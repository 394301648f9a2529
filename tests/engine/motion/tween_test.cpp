/*
 * Checks tweens, which move a value or an object over time and report through callbacks. A tween
 * belongs to a scene object and advances with the host's frames, 60 to a second, so expected
 * values follow from the number of steps. Most tests use Slide, which takes the fixture's value to
 * 10 and counts completions. Callbacks may kill, rewind or start tweens while the engine is in the
 * middle of updating them, and several tests do just that.
 */
#include "engine/motion/tween.h"

#include <string>

#include "engine/base/color.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // The completion callback is set here, so a test that calls WhenDone again replaces the
    // counting.
    Tween Slide(float seconds) {
        return Tween::Field(object, value, 10, seconds).WhenDone([this] { ++completions; });
    }

    SceneObject& object = SceneObject::Create();
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnceInItsLastFrame) {
    const Tween tween = Slide(1);
    host->Step(30);
    // Halfway through, easing out gives 10 * (1 - 0.5 * 0.5) = 7.5, where a linear tween would be
    // at 5.
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    // This makes 59 frames; the 60th both sets the final value and completes.
    host->Step(29);
    EXPECT_EQ(completions, 0);
    host->Step();
    EXPECT_EQ(value, 10);
    // A finished tween is gone unless it was marked as Kept.
    EXPECT_FALSE(tween.Exists());
    host->Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoDurationCompletes) {
    Slide(0);
    host->Step();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunAtTimeScaleZero) {
    Color color = Colors::Black;
    Clock::SetScale(0);
    Slide(0.5f);
    Tween::Field(object, color, Colors::Red, 0.5f).InRealTime();
    host->Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(color, Colors::Red);
}

TEST_F(TweenTest, ADelayedTweenStartsFromTheValueItFindsThen) {
    std::string calls;
    Slide(1).With(Ease::Linear).After(0.5f).WhenStarted([&] { calls += "start "; });
    host->Step(20);
    EXPECT_EQ(calls, "");
    // Changed during the delay, which lasts 30 frames. The tween then runs for the other 30 of the
    // 60 and gets halfway from 6 to 10, which is 8. Had it taken its start value when it was
    // created, it would be at 5.
    value = 6;
    host->Step(40);
    EXPECT_EQ(calls, "start ");
    EXPECT_NEAR(value, 8, 1e-3f);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenStopsWhereItIsWithoutCompleting) {
    const std::function<void(Tween, SceneObject&)> endings[] = {
        [](Tween tween, SceneObject&) { tween.Kill(); },
        [](Tween, SceneObject&) { Tween::KillTagged(7); },
        [](Tween, SceneObject& target) { Tween::KillAllOf(target); },
        [](Tween, SceneObject& target) { target.DestroyNow(); },
    };
    for (const auto& end : endings) {
        SceneObject& target = SceneObject::Create();
        const Tween bystander = Slide(1).Tagged(8);
        int steps = 0;
        // Lasts 6 frames if left alone, so ending it in the third is well before completion.
        Tween tween = Tween::Move(target, Axis::Up, 0.1f).Tagged(7).WhenDone([] { FAIL(); });
        tween.WhenStepped([&] {
            // The tween ends from inside its own callback, in one case together with its object.
            if (++steps == 3) end(tween, target);
        });
        host->Run(0.5);
        EXPECT_EQ(steps, 3);
        // Has another tag and another object, so none of the endings may touch it.
        EXPECT_TRUE(bystander.IsPlaying());
    }
}

TEST_F(TweenTest, RepeatsFromTheBeginningOrBackAndForth) {
    float swing = 0;
    Slide(1).With(Ease::Linear).Times(2);
    // Back and forth, the way out and the way back count as one time each, so two times end at the
    // start.
    Tween::Field(object, swing, 10, 1).With(Ease::Linear).Times(2).BackAndForth();
    const Tween endless = Tween::RotateBy(object, {0, 360, 0}, 0.1f).Times(Tween::Forever);
    // 1.25 seconds: a quarter into the second pass, which gives 2.5 from the beginning and 7.5 on
    // the way back.
    host->Step(75);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    EXPECT_NEAR(swing, 7.5f, 1e-3f);
    host->Run(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(swing, 0);
    // Completion is reported once for all repeats together.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, AKeptTweenCanRewindItselfAndPlayAgain) {
    const Tween tween = Slide(0.2f).Kept();
    tween.WhenDone([&] {
        ++completions;
        // Rewinding inside the completion callback puts the value back to 0 and leaves the tween
        // at rest until Play.
        tween.Rewind();
    });
    host->Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
    tween.Play();
    host->Run(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ACallbackMayFailOrStartMoreTweens) {
    // Announces the one error thrown below, which would otherwise fail the test.
    ExpectFailures(1);
    Slide(0.1f).WhenDone([this] {
        // Starting this many tweens in the middle of an update must not disturb the ones being
        // updated.
        for (int i = 0; i < 100; ++i) Slide(0.1f);
        throw Error("Broken");
    });
    Slide(0.1f);
    host->Run(1);
    // 100 from the callback and 1 from the last Slide. The throwing tween isn't counted, as its
    // own callback took the place of the counter.
    EXPECT_EQ(completions, 101);
}

TEST_F(TweenTest, ObjectTweensPassThroughTheirHalfwayPoint) {
    struct Case {
        Tween (*start)(SceneObject&);
        Vec3 halfway, end;
    };
    // With a parent scaled by 2, local and world distances differ: the child at local x = 1 stands
    // at world x = 2, and a local move by 2 takes it to 6.
    object.SetLocalScale(Vec3(2));
    // Each case lasts one second; the first covers a distance of 8 at a speed of 8. The jump is at
    // its full height of 3 halfway, on top of half the rise of 2, so y is 1 + 3 = 4.
    for (const auto& [start, halfway, end] : {
             Case{[](SceneObject& o) { return Tween::MoveAtSpeed(o, {2, 0, 8}, 8); },
                  {2, 0, 4},
                  {2, 0, 8}},
             Case{[](SceneObject& o) { return Tween::Jump(o, {2, 2, 8}, 3, 1); },
                  {2, 4, 4},
                  {2, 2, 8}},
             Case{[](SceneObject& o) { return Tween::MoveLocalBy(o, {2, 0, 0}, 1); },
                  {4, 0, 0},
                  {6, 0, 0}},
             Case{[](SceneObject& o) { return Tween::MoveLocalY(o, 4, 1); }, {2, 4, 0}, {2, 8, 0}},
         }) {
        SceneObject& child = object.AddChild("Child");
        child.SetLocalPosition({1, 0, 0});
        start(child).With(Ease::Linear);
        host->Step(30);
        EXPECT_LT(Distance(child.Position(), halfway), 1e-3f);
        host->Step(30);
        EXPECT_EQ(child.Position(), end);
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    const Vec3 rest(2);
    float widest = 0;
    object.SetLocalScale(rest);
    Tween::ShakeScale(object, 0.4f, 40, 0.2f).WhenStepped([&] {
        widest = std::max(widest, Distance(object.LocalScale(), rest));
    });
    host->Run(0.5);
    // Guards against a shake that passes the other checks by hardly moving at all.
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.4f);
    // An exact comparison: the shake must put the original scale back and not merely come close.
    EXPECT_EQ(object.LocalScale(), rest);
}

}  // namespace
