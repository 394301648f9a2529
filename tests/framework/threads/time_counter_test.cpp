/*
 * Tests timers whose counting runs on worker threads between Update and CompleteUpdate, while
 * their callbacks run on the caller's thread. Most tests go through the fixture's Step, which does
 * one whole update and returns the ids reported in it, in callback order. The last test calls the
 * two halves itself to reach in between them.
 */
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/time/time_counter_job_system.h"

namespace {

using Ids = std::vector<int>;

class TimeCounter : public testing::Test {
protected:
    // Update starts the counting, and CompleteUpdate finishes it and runs the callbacks, so
    // reported is complete once it returns.
    Ids Step(float seconds) {
        reported.clear();
        timers.Update(seconds);
        timers.CompleteUpdate();
        return reported;
    }

    auto Note() {
        return [this](int id, float, bool) { reported.push_back(id); };
    }

    Zentha::Common::TimeCounterJobSystem timers;
    Ids reported;
};

// The processor time of the whole process less that of the calling thread, which leaves the time
// used by all other threads.
double WorkersCpuSeconds() {
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double process = read(CLOCK_PROCESS_CPUTIME_ID);
    return process - read(CLOCK_THREAD_CPUTIME_ID);
}

TEST_F(TimeCounter, ALoopFinishesStrictlyPastItsTargetAndDropsTheRest) {
    timers.Register(3, true, Note());
    // After frame 3 the time equals the target, which is not enough; frame 4 passes it. The extra
    // second is dropped, so the next finish is frame 8, where carrying it over would give frame 7.
    for (int frame = 1; frame <= 8; ++frame) EXPECT_EQ(Step(1), frame % 4 ? Ids{} : Ids{1});
}

TEST_F(TimeCounter, AutomaticIdsReuseFinishedOnesButNeverLiveOrStoppedOnes) {
    timers.Register(2, 99, false, Note());
    // Id 2 is taken, so these become 1, 3 and 4. After 4 is stopped and 1 is live again, the next
    // two become 3 and 5. Reports come highest id first.
    for (int i = 0; i < 3; ++i) timers.Register(1, false, Note());
    timers.Stop(4);
    EXPECT_EQ(Step(2), (Ids{3, 1}));
    timers.Register(1, 99, false, Note());
    for (int i = 0; i < 2; ++i) timers.Register(1, false, Note());
    EXPECT_EQ(Step(2), (Ids{5, 3}));
}

TEST_F(TimeCounter, FinishHoldsThroughNoTimeAndRegisteringAgainKeepsTimeAndCallback) {
    timers.Register(7, 10, true, Note());
    timers.Finish(7);
    EXPECT_EQ(Step(0), Ids{7});
    Step(4);
    timers.Register(7, 5, false, {});
    // The 4 seconds counted before are kept, so 4 + 2 passes the new target of 5, and the empty
    // callback has not replaced the old one.
    EXPECT_EQ(Step(2), Ids{7});
    EXPECT_EQ(Step(99), Ids{});
}

TEST_F(TimeCounter, ACallbackMayStopOthersAndRegisterItsOwnIdAnew) {
    timers.Register(1, true, Note());
    timers.Register(1, true, Note());
    // Id 3 is called first, so stopping 1 and 2 keeps them silent although they are due in the
    // same step.
    timers.Register(1, false, [this](int id, float, bool) {
        timers.Stop(1);
        timers.Stop(2);
        timers.Register(id, 1, false, Note());
    });
    EXPECT_EQ(Step(2), Ids{});
    EXPECT_EQ(Step(2), Ids{3});
}

TEST_F(TimeCounter, CountsOnWorkersCallsBackOnItsOwnThreadAndTakesCallsMidStep) {
    constexpr int Count = 20'000;
    int calls = 0;
    const auto onFinished = [&calls, owner = std::this_thread::get_id()](int, float, bool) {
        calls += std::this_thread::get_id() == owner;
    };
    for (int i = 0; i < Count; ++i) timers.Register(9, true, onFinished);

    const double before = WorkersCpuSeconds();
    for (int frame = 0; frame < 50; ++frame) {
        timers.Update(1);
        // Lets the workers get ahead, so that the sanitizer would see an unguarded change.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Made while the workers may be counting. It changes neither time nor callback of timer 1,
        // so the total stays the same.
        if (frame % 2) timers.Register(1, 9, true, {});
        timers.CompleteUpdate();
    }
    EXPECT_GT(WorkersCpuSeconds(), before + 1e-4) << "no other thread has run";
    // With a target of 9 and steps of 1, each timer finishes in frames 10, 20, 30, 40 and 50. Only
    // calls on the owner's thread are counted.
    EXPECT_EQ(calls, 5 * Count);
    timers.Update(1);  // Left under way for the destructor.
}

}  // namespace
