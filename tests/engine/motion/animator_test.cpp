/*
 * Drives an animator through a small graph of states and checks which state it is in, how far its
 * clip has run and what pose it leaves. Triggers are requests that stay pending until a state
 * accepts them, so tests set them and then step the host. One step is a sixtieth of a second. Play
 * goes straight to a state, without a trigger.
 */
#include "engine/motion/animator.h"

#include "engine/base/error.h"
#include "engine/motion/clip_player.h"
#include "tests/support/engine_test.h"

namespace {

// Writes the progress into the height, so a test can read from y which pose was applied last.
void Rise(SceneObject& object, float progress) { object.SetLocalPosition({0, progress, 0}); }

class AnimatorTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create();
    // The first state, idle, is where the animator starts. Leap can be entered from run alone,
    // attack goes back to idle when it ends, and show has no trigger and is reached through Play.
    Animator& animator = object.Add<Animator>(AnimationGraph::Make({
        {.clip = {"idle", 2, true}, .triggers = {"Idle"}},
        {.clip = {"run", 1, true}, .triggers = {"Run"}, .speedParameter = "Pace", .fade = 0.5f},
        {.clip = {"attack", 0.5f}, .triggers = {"Attack"}, .next = "idle"},
        {.clip = {"leap", 1}, .triggers = {"Leap"}, .from = {"run"}},
        {.clip = {"show", 0.5f, false, Rise}},
    }));
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeUsedOrIsCleared) {
    animator.Trigger("Unknown");
    // Not usable from idle, so it stays pending for the second half of the test.
    animator.Trigger("Leap");
    animator.Trigger("Attack");
    animator.ClearTrigger("Attack");
    host->Step(5);
    EXPECT_EQ(animator.StateName(), "idle");

    animator.Trigger("Run");
    // One step leads to run, and the next uses the Leap that is still waiting.
    host->Step(2);
    EXPECT_EQ(animator.StateName(), "leap");

    animator.Trigger("Run");
    host->Step(5);
    EXPECT_EQ(animator.StateName(), "run");
}

TEST_F(AnimatorTest, TheTriggerSetLastWins) {
    // Run is set both first and last; its later setting is the one that counts.
    for (const char* trigger : {"Run", "Attack", "Idle", "Run"}) animator.Trigger(trigger);
    host->Step(5);
    EXPECT_EQ(animator.StateName(), "run");
}

TEST_F(AnimatorTest, ARepeatedTriggerRestartsAOneShotButNotALoop) {
    // Two rounds of 15 frames make 0.5 seconds. The loop has run through all of them, while the
    // one-shot was started again halfway and stands at 0.25.
    for (const auto [trigger, time] : {std::pair{"Run", 0.5f}, std::pair{"Attack", 0.25f}}) {
        for (int i = 0; i < 2; ++i) {
            animator.Trigger(trigger);
            host->Step(15);
        }
        EXPECT_NEAR(animator.Current().time, time, 1e-3f) << trigger;
    }
    // 0.25 + 0.4 seconds is past the end of attack, so its next state takes over.
    host->Run(0.4);
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(AnimatorTest, FadesFromThePreviousClipAtItsParametersSpeed) {
    animator.SetParameter("Pace", 5);
    animator.Trigger("Run");
    host->Step(15);
    EXPECT_EQ(animator.Previous().clip->name, "idle");
    // The fade has run 0.25 of its 0.5 seconds: the parameter speeds up the clip and not the fade.
    EXPECT_NEAR(animator.Blend(), 0.5f, 1e-3f);
    EXPECT_NEAR(animator.Current().time, 0.25f, 1e-3f) << "1.25 s into a loop of 1 s";
}

TEST_F(AnimatorTest, PosesAtOnceAndToTheEndButWhilePausedOnlyInRealTime) {
    Clock::SetScale(0);
    object.SetLocalPosition(Vec3(9));
    animator.Play("show");
    // Play applies the first pose at once, without waiting for a frame.
    EXPECT_EQ(object.LocalPosition().y, 0);
    host->Run(1);
    EXPECT_EQ(object.LocalPosition().y, 0);

    animator.realTime = true;
    host->Run(1);
    EXPECT_EQ(object.LocalPosition().y, 1);

    object.SetLocalPosition(Vec3(9));
    host->Step();
    EXPECT_EQ(object.LocalPosition().y, 9) << "A finished clip lets go of its objects";
}

TEST_F(AnimatorTest, ComesBackFromAPoolInItsFirstState) {
    animator.Play("leap");
    // Left pending, this would lead from idle to attack in the step below, so switching the object
    // off must also drop triggers.
    animator.Trigger("Attack");
    object.SetActive(false);
    object.SetActive(true);
    host->Step();
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST(AnimationGraph, RefusesStatesThatDoNotAddUp) {
    EXPECT_THROW(AnimationGraph::Make({}), Error);
    // A state without a name takes that of its clip, so these two are both "a".
    EXPECT_THROW(AnimationGraph::Make({{.name = "a"}, {.clip = {"a"}}}), Error);
    EXPECT_THROW(AnimationGraph::Make({{.name = "a", .next = "b"}}), Error);
    EXPECT_THROW(AnimationGraph::Make({{.name = "a", .from = {"b"}}}), Error);
}

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, ACopyPosesItsOwnObjectOnceThrough) {
    auto& original = SceneObject::Create().Add<ClipPlayer>(MotionClip{"rise", 1, false, Rise});
    // The clip function gets its object as an argument, so the copy must pass its own and leave
    // the original where it was.
    ClipPlayer& copy = Copy(original);
    copy.Play();
    host->Run(2);
    EXPECT_EQ(copy.Position().y, 1);
    EXPECT_EQ(original.Position().y, 0);
    EXPECT_FALSE(copy.IsPlaying());
}

}  // namespace
