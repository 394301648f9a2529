/*
 * Exercises scene objects, components, events, routines, timed calls, the clock and input by
 * stepping an engine frame by frame. Probe records its callbacks in a trace and counts its frames,
 * while Actor runs whatever function a test puts into it, so that a test can destroy or throw from
 * inside a callback. Most expectations compare a whole trace, which checks order and absence at
 * once. A trace is a local of its test, so components that still point to it must be gone, or
 * write nothing more, before the test returns.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/host/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_test.h"

namespace {

using Trace = std::vector<std::string>;

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greeting() const = 0;
};

/// Writes its callbacks down.
struct Probe : Greeter, Component {
    // May be null, in which case Note writes nothing.
    Trace* trace = nullptr;
    Ref<Probe> other;
    Ref<Greeter> greeter;
    Event<int> poked;
    // A bare unique_ptr member would by itself take away Probe's implicit copy constructor, and
    // the tests do copy probes.
    Transient<std::unique_ptr<int>> scratch;
    int pokes = 0, frames = 0, fixedSteps = 0;

    explicit Probe(Trace* trace = nullptr) : trace(trace) {}

    void Note(const std::string& what) const {
        if (trace) trace->push_back(Object().Name() + " " + what);
    }
    void Poke(int amount) { pokes += amount; }
    std::string Greeting() const override { return Object().Describe(); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { ++frames; }
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Probe& NewProbe(const std::string& name = "a", Trace* trace = nullptr) {
    return SceneObject::Create(name).Add<Probe>(trace);
}

// Takes the wait by value so that the coroutine frame holds it while suspended. The flag is a
// plain pointer and must outlive the routine; it stays unset if the routine is ended at its wait.
template <class W>
Routine SetAfter(W wait, bool* flag) {
    co_await wait;
    *flag = true;
}

using Scene = EngineTest;

TEST_F(Scene, ALoadCreatesEverythingInTheStatedOrderBeforeAnythingStarts) {
    Trace trace;
    Scenes::Register("level", [&] {
        NewProbe("late", &trace);
        NewProbe("early", &trace).Object().SetCreationOrder(-1);
        NewProbe("asleep", &trace).Object().SetActive(false);
    });
    Scenes::Load(0);
    host->Step();
    // The order of -1 puts "early" first although it was made second. Both objects are created and
    // enabled before either starts, and "asleep" writes nothing because it was switched off before
    // the load got to its callbacks.
    EXPECT_EQ(trace, (Trace{"early create", "early enable", "late create", "late enable",
                            "early start", "late start"}));
    // The probes write again when they are disabled and destroyed, so the engine has to end while
    // the trace still exists.
    host.reset();
}

TEST_F(Scene, TheOldSceneRunsUntilALoadIsDoneAndOnlySurvivorsOutliveIt) {
    Scenes::Register("next", [] {});
    const Ref old = NewProbe(), survivor = NewProbe();
    survivor->Object().KeepAcrossScenes();
    EXPECT_THROW(Scenes::BeginLoad(7), Error);

    const auto load = Scenes::BeginLoad(0);
    // Holding the load back keeps the old scene running, which its ten counted frames show; the
    // switch comes in the step after release.
    load->heldBack = true;
    host->Step(10);
    EXPECT_EQ(old->frames, 10);
    load->heldBack = false;
    host->Step();

    EXPECT_TRUE(load->done);
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(old);
    // Using a Ref whose object is gone throws instead of reaching dead memory.
    EXPECT_THROW(old->Poke(1), Error);
}

TEST_F(Scene, ACopyIsRewiredInsideAndLeftAloneOutside) {
    Probe& outsider = NewProbe();
    Probe& original = Templates::Once<Probe>("things/root", [&](SceneObject& root) {
        auto& top = root.Add<Probe>();
        auto& child = root.AddChild("child").Add<Probe>();
        top.other = child;
        top.greeter = child;
        child.other = outsider;
        // Listeners set with Bind travel with the copy and survive RemoveAll, unlike the one set
        // with Add below. The Ref captured in the second one is rewired too, so the copy's child
        // receives 5 + 100 and the original's child nothing.
        top.poked.Bind(child, &Probe::Poke);
        top.poked.Bind([target = Ref(child)] { target->Poke(100); });
        top.poked.Add(&outsider, &Probe::Poke);
    });

    Probe& copy = Copy(original);
    copy.poked.RemoveAll();
    copy.poked.Raise(5);
    host->Step();

    EXPECT_EQ(copy.other->pokes, 105);
    EXPECT_EQ(copy.greeter->Greeting(), "root (copy)/child");
    EXPECT_EQ(copy.other->other, &outsider);
    // None of these counts can go below zero here, so a sum of 0 means that each is 0. The frame
    // count shows that the template itself does not run.
    EXPECT_EQ(original.other->pokes + outsider.pokes + original.frames, 0);
}

TEST_F(Scene, ListenersMayChangeWhileTheEventFiresAndOneFailureSparesTheRest) {
    Event<> event;
    Trace trace;
    Probe& owner = NewProbe();
    ListenerId removed{};
    // Changes the list in every way while it is being walked. The removed listener and the one
    // whose owner has died are skipped, the added one has to wait for a later Raise, and the
    // exception is logged as one failure before "last" still runs. It captures the id by reference
    // because that is assigned further down.
    event.Add([&] {
        event.Remove(removed);
        event.Add([&] { trace.emplace_back("added"); });
        owner.Object().DestroyNow();
        throw Error("boom");
    });
    removed = event.Add([&] { trace.emplace_back("removed"); });
    event.Add(&owner, [&] { trace.emplace_back("orphan"); });
    event.Add([&] { trace.emplace_back("last"); });

    event.Raise();
    EXPECT_EQ(trace, Trace{"last"});
    ExpectFailures(1);
}

TEST_F(Scene, AListenerMayDestroyOrReplaceTheEventThatCallsIt) {
    for (const bool replaces : {false, true}) {
        auto event = std::make_unique<Event<>>();
        Trace trace;
        // Forty characters exceed the usual small-string buffer, so the text lives on the heap.
        // Reading it after the event is gone checks that the running listener's captures last
        // until it returns.
        event->Add([&, word = std::string(40, 'x')] {
            replaces ? void(*event = Event<>()) : event.reset();
            trace.push_back(word);
        });
        event->Add([&] { trace.emplace_back("too late"); });
        event->Raise();
        EXPECT_EQ(trace, Trace{std::string(40, 'x')}) << replaces;
    }
}

/// Does whatever it is given in its callbacks.
struct Actor : Component {
    std::function<void()> frame, late, fixed, farewell;

    // Calling an empty std::function throws, so callbacks that a test left unset are skipped.
    static void Do(const std::function<void()>& action) {
        if (action) action();
    }
    void OnFrame() override { Do(frame); }
    void OnLateFrame() override { Do(late); }
    void OnFixedStep() override { Do(fixed); }
    void OnDestroy() override { Do(farewell); }
};

Actor& NewActor(const std::string& name = "actor") {
    return SceneObject::Create(name).Add<Actor>();
}

// Owns its action by value, since the caller's temporary is gone by the time the routine resumes.
// An exception from the action leaves through the routine.
Routine NextFrameDo(std::function<void()> action) {
    co_await NextFrame();
    action();
}

TEST_F(Scene, AFrameRunsItsPartsInOrder) {
    Trace trace;
    const auto note = [&trace](const char* what) {
        return [&trace, what] { trace.emplace_back(what); };
    };
    // Registered in the reverse of the order expected below, so registration order cannot produce
    // the right trace by accident.
    for (const auto& [phase, name] : {std::pair{Phase::Draw, "draw"},
                                      {Phase::Commit, "commit"},
                                      {Phase::Animators, "animators"},
                                      {Phase::Navigation, "navigation"},
                                      {Phase::Tweens, "tweens"},
                                      {Phase::Pointer, "pointer"},
                                      {Phase::Triggers, "triggers"},
                                      {Phase::Input, "input"}}) {
        Engine::Current().During(phase, note(name));
    }
    Actor& actor = NewActor();
    actor.fixed = note("fixed");
    actor.frame = note("frame");
    actor.late = note("late");
    actor.farewell = note("destroyed");
    actor.StartRoutine(NextFrameDo(note("routine")));
    actor.CallAfter(0, note("call"));
    // Destroy waits for its place between the late callbacks and the commit, so the object still
    // gets its whole frame. DestroyNow would leave nothing to trace.
    actor.Object().Destroy();

    // One and a half steps of time hold one whole fixed step, so "fixed" appears once.
    Engine::Current().Step(1.5 * Clock::FixedStep);
    EXPECT_EQ(trace,
              (Trace{"input", "fixed", "triggers", "pointer", "frame", "call", "routine", "tweens",
                     "navigation", "animators", "late", "destroyed", "commit", "draw"}));
    host.reset();
}

TEST_F(Scene, AStallIsClampedForScaledTimeAndDelayedDestruction) {
    const Ref probe = NewProbe();
    probe->Object().DestroyAfter(1);
    Engine::Current().Step(60);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->fixedSteps, 10);
    // The 60 second frame counted as 0.2 seconds, which is 10 fixed steps at 50 a second. Now 0.2
    // + 0.7 = 0.9 is still short of the delay of 1, and another 0.2 passes it.
    host->Run(0.7);
    EXPECT_TRUE(probe);
    host->Run(0.2);
    EXPECT_FALSE(probe);
}

TEST_F(Scene, AFailureIsLoggedWithItsObjectAndEndsThatStepOnly) {
    const auto fail = [] { throw Error("boom"); };
    Actor& clumsy = NewActor("clumsy");
    const Probe& bystander = NewProbe();
    clumsy.frame = fail;
    clumsy.StartRoutine(NextFrameDo(fail));
    clumsy.CallEvery(0, 0, fail);
    host->Step(2);

    EXPECT_EQ(bystander.frames, 2);
    // Two frames give two failures from the frame callback, two from the repeating call and one
    // from the routine, which is over once it has thrown.
    EXPECT_EQ(log.Texts(LogLevel::Failure), Trace(5, "clumsy (Actor): boom"));
    ExpectFailures(5);
}

TEST_F(Scene, AFarewellMayDestroyItsParent) {
    Trace trace;
    SceneObject& parent = NewProbe("parent", &trace).Object();
    SceneObject& child = parent.AddChild("child");
    child.Add<Actor>().farewell = [&] { parent.DestroyNow(); };
    child.Add<Probe>(&trace);
    trace.clear();

    child.DestroyNow();
    // The Actor was added before the Probe, so its farewell takes the parent down before the
    // child's Probe has written anything. Each note appears once, although the child was already
    // being destroyed when its parent went.
    EXPECT_EQ(trace, (Trace{"parent disable", "parent destroy", "child disable", "child destroy"}));
    EXPECT_EQ(SceneObject::LiveCount(), 0);
}

TEST_F(Scene, WhatJoinsADyingParentGoesWithItOnce) {
    Actor &parent = NewActor(), &first = NewActor(), &second = NewActor();
    const Ref bystander = NewProbe();
    // Both objects join while the parent is already going, and each then tries to destroy the
    // other from its own farewell. The bystander must be the one object left.
    parent.farewell = [&] {
        first.Object().SetParent(&parent.Object());
        second.Object().SetParent(&parent.Object());
    };
    first.farewell = [&] { second.Object().DestroyNow(); };
    second.farewell = [&] { first.Object().DestroyNow(); };

    parent.Object().DestroyNow();
    host->Step();
    EXPECT_TRUE(bystander);
    EXPECT_EQ(SceneObject::LiveCount(), 1);
}

Routine DestroyOwner(Probe* owner) {
    co_await NextFrame();
    owner->Object().DestroyNow();
    // Destroying the owner does not cut the running routine off: this line still runs and can
    // still read the owner's name. The routine ends at its next wait, so "too far" is not written.
    owner->Note("runs on");
    co_await NextFrame();
    owner->Note("too far");
}

// Puts the destruction one level down, so that the waiting outer routine has to end along with the
// inner one.
Routine Nest(Probe* owner) { co_await DestroyOwner(owner); }

TEST_F(Scene, ARoutineMayDestroyItsOwnerAndRunsOnToItsNextWait) {
    Trace trace;
    Probe& probe = NewProbe("a", &trace);
    probe.StartRoutine(Nest(&probe));
    host->Step(3);
    EXPECT_EQ(trace,
              (Trace{"a create", "a enable", "a start", "a disable", "a destroy", "a runs on"}));
    EXPECT_EQ(SceneObject::LiveCount(), 0);
}

TEST_F(Scene, DeactivationEndsRoutinesForGoodButNotCalls) {
    Probe& probe = NewProbe();
    bool resumed = false, called = false;
    probe.StartRoutine(SetAfter(Seconds(0.1), &resumed));
    probe.CallAfter(0.1f, [&] { called = true; });
    // Switched off and on again before any frame runs: the routine is lost all the same, while the
    // timed call stays.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    host->Run(1);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(called);
}

TEST_F(Scene, TimeScaleZeroStopsScaledWorkOnly) {
    Probe& probe = NewProbe();
    bool scaled = false, real = false, condition = false, called = false;
    Clock::SetScale(0);
    probe.StartRoutine(SetAfter(Seconds(0.1), &scaled));
    probe.StartRoutine(SetAfter(RealSeconds(0.1), &real));
    probe.StartRoutine(SetAfter(Until([&] { return real; }), &condition));
    // Even a delay of 0 waits for scaled time to move, so this call does not come while the scale
    // is 0.
    probe.CallAfter(0, [&] { called = true; });
    host->Run(1);
    EXPECT_TRUE(real && condition);
    EXPECT_FALSE(scaled || called);
    // Frames follow real time at 60 a second, while fixed steps follow scaled time and stay at 0.
    EXPECT_EQ(probe.frames, 60);
    EXPECT_EQ(probe.fixedSteps, 0);

    Clock::SetScale(1);
    host->Run(1);
    EXPECT_TRUE(scaled && called);
    EXPECT_EQ(probe.fixedSteps, 50);
}

TEST_F(Scene, ARepeatingCallKeepsItsPeriodUntilItCancelsItself) {
    Probe& probe = NewProbe();
    probe.CallEvery(0, 0.5f, [&] {
        if (++probe.pokes == 3) probe.CancelCalls();
    });
    EXPECT_EQ(probe.pokes, 0);
    host->Run(0.9);
    // Calls fall at about 0 and 0.5, so there are two by 0.9. The third, near 1, cancels the rest
    // from inside itself.
    EXPECT_EQ(probe.pokes, 2);
    host->Run(5);
    EXPECT_EQ(probe.pokes, 3);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacement) {
    SceneObject &parent = SceneObject::Create(), &child = SceneObject::Create();
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    child.SetPosition({7, 0, 0});
    child.SetParent(&parent);
    // The child is 2 along x from the parent. The quarter turn makes that the parent's forward
    // axis, and the scale of 2 halves it, hence (0, 0, 1).
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 1}), 1e-5);
    EXPECT_LT(Distance(child.Forward(), Axis::Forward), 1e-5);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.SetPosition(Vec3(0));
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5);
    EXPECT_LT(Distance(ToEuler(FromEuler({20, 200, 40})), {20, 200, 40}), 1e-3);
    // The child already hangs on this parent, so the reverse link would close a loop and is
    // refused.
    EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(Scene, NothingIsLeftForTheNextEngine) {
    const Ref probe = NewProbe();
    probe->Object().KeepAcrossScenes();
    EngineLocal<Trace>().emplace_back("old");
    Clock::SetScale(0);
    Restart();
    // A Ref that told objects apart by address or slot alone might take this new probe for the old
    // one.
    NewProbe();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(EngineLocal<Trace>().empty());
    EXPECT_EQ(Clock::Scale(), 1);
}

// Press and lift arrive together but are shown in successive frames, so a game that polls once a
// frame misses neither. The touch is gone in the third.
TEST_F(Scene, ATapWithinOneFrameIsSeenGoingDownAndComingUp) {
    InputFeed::Press({1, 2});
    InputFeed::Lift({1, 2});
    host->Step();
    EXPECT_TRUE(Input::PointerWentDown());
    host->Step();
    EXPECT_TRUE(Input::PointerWentUp());
    host->Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
