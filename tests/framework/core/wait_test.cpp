/*
 * Checks countdowns, queued calls and condition waits by letting each callback append its mark to
 * one string, which then shows what fired and in which order. The waits are started through
 * WaitUtil or run directly, and the host's frames drive them.
 */
#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "framework/core/waits/coroutine_mediator.h"
#include "framework/core/waits/wait_util.h"
#include "tests/support/engine_test.h"

using namespace Zentha::Common;

namespace {

class Waits : public EngineTest {
protected:
    // The returned function accepts whatever arguments come, so it fits callbacks with and without
    // parameters.
    auto Note(char mark) {
        return [this, mark](auto...) { notes += mark; };
    }

    // Builds a countdown without starting it, so a test can still set more fields. Callers may
    // drop the pointer right after Run, so a running countdown has to be kept alive elsewhere.
    auto Countdown(int id, float seconds, char mark) {
        auto countdown = std::make_shared<WaitUtil::CountdownEvent>(id);
        countdown->waitTime = seconds;
        countdown->doSomething = Note(mark);
        return countdown;
    }

    std::string notes;
};

TEST_F(Waits, OnlyUnscaledCountdownsRunWhileTimeStandsAndAllOutliveScenes) {
    const int scene = Scenes::Register("Empty", [] {});
    Scenes::Load(scene);
    Clock::SetScale(0);
    WaitUtil::Start(1, Note('s'));
    WaitUtil::Start(1, true, Note('u'));
    Scenes::Load(scene);
    host->Run(2);
    // Both waits got through the scene load, but with the scale at 0 just the unscaled one
    // advanced.
    EXPECT_EQ(notes, "u");

    Clock::SetScale(1);
    host->Run(0.9);
    EXPECT_EQ(notes, "u");
    host->Run(2);
    EXPECT_EQ(notes, "us");
    // With nothing left to wait for, the mediator switches itself off.
    EXPECT_FALSE(CoroutineMediator::Instance()->IsEnabled());
}

TEST_F(Waits, ACountdownReplacesOneWithItsIdUnlessThatIsZero) {
    for (auto [id, mark] : {std::pair{5, 'a'}, {0, 'b'}, {0, 'c'}, {5, 'd'}}) {
        Countdown(id, 0, mark)->Run();
    }
    // Even a wait of zero seconds does not fire inside Run.
    EXPECT_EQ(notes, "");
    host->Step();
    // d took over a's place because both have id 5, while b and c share 0 and both stay. The list
    // is walked from its end: c, b, d.
    EXPECT_EQ(notes, "cbd");
}

TEST_F(Waits, ABreakEndsACountdownButOnlyRestartsARepeatingOne) {
    bool isBroken = true;
    for (const bool repeats : {false, true}) {
        const auto countdown = Countdown(0, 1, repeats ? 'r' : 'o');
        countdown->autoRestart = repeats;
        countdown->breakCondition = [&isBroken] { return isBroken; };
        countdown->Run();
    }
    host->Run(2);
    isBroken = false;
    host->Run(2.5);
    // While broken, the single countdown ended and the repeating one kept starting over. Once the
    // condition clears, 2.5 seconds hold two full rounds of 1.
    EXPECT_EQ(notes, "rr");
}

TEST_F(Waits, ACallbackMayRemoveAndAddOtherWaits) {
    Countdown(1, 0, 'a')->Run();
    Countdown(2, 0, 'b')->Run();
    WaitUtil::Start(0, [this](float) {
        WaitUtil::RemoveCountdownEvent(1);
        WaitUtil::Start(0, Note('n'));
    });
    host->Step();
    // The last wait runs first: it removes a before a's turn and adds n, which has to wait for a
    // later step.
    EXPECT_EQ(notes, "b");
    host->Step(3);
    EXPECT_EQ(notes, "bn");
}

TEST_F(Waits, AFailedCallbackIsCalledAgainAndQueuedOnesRunOneAFrame) {
    ExpectFailures(1);
    WaitUtil::Enqueue([this] {
        notes += 'a';
        // The first call fails and stays at the head of the queue, so it runs again in the next
        // frame and holds b back until the third.
        if (notes.size() == 1) throw Error("Not yet");
    });
    WaitUtil::Enqueue(Note('b'));
    for (const char* expected : {"a", "aa", "aab", "aab"}) {
        host->Step();
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(Waits, AConditionWaitUpdatesUntilTheStepInWhichItFires) {
    const auto wait = std::make_shared<WaitUtil::ConditionEvent>();
    wait->triggerCondition = [this] { return notes.size() >= 2; };
    wait->onUpdate = Note('.');
    wait->onTrigger = Note('!');
    wait->Start();
    host->Step(5);
    // The condition is tested before the update: two steps add dots, the third finds two marks and
    // fires without updating, and the last two do nothing.
    EXPECT_EQ(notes, "..!");
}

TEST_F(Waits, TimeInTheBackgroundReachesUnscaledCountdownsOnce) {
    host->Step();
    const auto unscaled = WaitUtil::Start(100, true, {});
    const auto scaled = WaitUtil::Start(100, {});
    host->SetInBackground(true);
    host->SetInBackground(false);
    // Stands for 30 seconds spent in the background. The step after it must not add that time a
    // second time.
    Engine::Current().Step(30);
    host->Step();
    EXPECT_NEAR(unscaled->Elapsed(), 30, 0.5);
    EXPECT_LT(scaled->Elapsed(), 0.5);
}

}  // namespace
