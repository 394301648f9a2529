/*
 * Checks the two kinds of countdown in the data tree, tasks that are ticked by the second and
 * counters that follow the clock, with the app running, closed or online. The host moves time
 * forward without waiting, and a restart with a later calendar stands for time away. The online
 * tests add a local HTTP server, whose replies come in on real time while the game clock stands
 * still.
 */
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "framework/core/time/time_helper.h"
#include "framework/core/time/time_service.h"
#include "framework/data/timers/timer_task_manager.h"
#include "tests/framework/data/sample_tree.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Zentha::Pattern::Data {
namespace {

using namespace std::chrono_literals;
using testing::DoubleNear;
using testing::ElementsAre;

// Launches the sample tree for each test. After a restart the tree must be launched anew, so
// ComeBackAfter also replaces the data the tests work on.
class Timers : public EngineTest {
protected:
    /// Quits, and starts again that much later.
    void ComeBackAfter(std::chrono::seconds away) {
        // The new calendar goes into the settings, from which the restarted engine takes its time.
        settings.calendar = Clock::Calendar() + away;
        Restart();
        data = SampleManager::Launch().data;
    }

    std::shared_ptr<SampleGroup> data = SampleManager::Launch().data;
};

TEST_F(Timers, ATaskLosesTheTimeAwayUnlessItIsOnlineOnly) {
    // This task stands outside the sample tree, so it is loaded on the saver "main" by hand, and
    // staged by hand below before the restart.
    const auto loadOnline = [] {
        auto task = std::make_shared<TimerTask>(1, /*onlineOnly=*/true);
        task->Load("", "main");
        return task;
    };
    data->task->Start(100);
    auto online = loadOnline();
    online->Start(100);
    online->Stage();

    ComeBackAfter(30s);
    online = loadOnline();
    // 1.5 seconds hold one whole tick: 100 - 30 - 1 = 69 for the ordinary task and 100 - 1 = 99
    // for the other.
    host->Run(1.5);
    EXPECT_EQ(data->task->RemainSeconds(), 69);
    EXPECT_EQ(online->RemainSeconds(), 99);

    // The task is already running. If starting it again registered it a second time, three seconds
    // would take off six.
    online->Start(10);
    host->Run(3);
    EXPECT_EQ(online->RemainSeconds(), 7) << "a restarted task is ticked once";

    // The task goes away while it is still counting, and the next tick must cope with that.
    online.reset();
    host->Run(1);
}

TEST_F(Timers, ATaskReportsItsOvershootAndMayRestartFromItsCompletion) {
    std::vector<std::int64_t> ends;
    data->task->SetOnComplete([&](TimerTask& task, std::int64_t remain) {
        ends.push_back(remain);
        if (ends.size() == 1) task.Start(2);
    });
    data->task->Start(10);
    // 15 seconds off 10 report -5. The callback then starts 2 more, which run out exactly and
    // report 0.
    data->task->PassSeconds(15);
    host->Run(4);
    // Adding time to a finished task does not set it going again.
    data->task->AddSeconds(5);
    EXPECT_THAT(ends, ElementsAre(-5, 0));
    EXPECT_FALSE(data->task->IsRunning());

    data->task->Start(1);
    // 1 plus the largest value does not fit into 64 bits; the sum must not wrap to a negative one
    // and end the task.
    data->task->AddSeconds(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(data->task->IsRunning());
}

TEST_F(Timers, ATaskTrustsTheServerAndTakesNothingOffForAClockSetBack) {
    data->task->Start(100);
    const std::int64_t start = data->task->Seconds();
    struct Tick {
        std::int64_t server, local, remain;
    };
    // Local times are relative to the start. Going back from 10 to -500 takes nothing off, and
    // counting goes on from there, so -498 takes 2. When the local clock leaps to 9000, the server
    // has moved by 30 and the rest falls from 87 to 58, not to zero.
    for (auto [server, local, remain] :
         {Tick{0, 10, 90}, Tick{0, -500, 90}, Tick{0, -498, 88}, Tick{1000, -497, 87},
          Tick{1030, 9000, 58}, Tick{0, 9001, 57}}) {
        data->task->Update(server, start + local, 1);
        EXPECT_EQ(data->task->RemainSeconds(), remain) << server << " " << local;
    }
}

TEST_F(Timers, ImportedCountdownsRun) {
    data->task->Start(2);
    data->counter->Start(2);
    data->Save();
    const std::string backup = DataSaverContainer::GetAllData();
    // Emptying the saver before the restart gives a tree without countdowns, so the two that end
    // below can only come from the import.
    DataSaverContainer::DeleteAll();
    ComeBackAfter(0s);

    int ends = 0;
    data->task->SetOnComplete([&](TimerTask&, std::int64_t) { ++ends; });
    data->counter->SetListener([&](double) { ++ends; });
    SceneObject::FindAnywhere<SampleManager>()->Import(backup);
    host->Run(2.5);
    EXPECT_EQ(ends, 2);
}

TEST_F(Timers, ACounterCallsOnceAtItsEndEvenAfterARestart) {
    EXPECT_EQ(data->counter->GetRemainSeconds(), 0);
    data->counter->Start(60);
    // Leaves 60 - 58 = 2 seconds, which end within the three run below.
    ComeBackAfter(58s);

    std::vector<double> calls;
    data->counter->SetListener([&](double remain) { calls.push_back(remain); });
    // With the scale at 0 game time stands still; the counter must end all the same, as it runs on
    // real time.
    Clock::SetScale(0);
    host->Run(3);
    EXPECT_FALSE(data->counter->IsRunning());
    data->counter->Start(1);
    // Replaces the countdown of 1 second, which must not report. Finish then reports the 2 seconds
    // left, and the run after it shows that no further call follows.
    data->counter->Start(2);
    data->counter->Finish();
    host->Run(3);
    EXPECT_THAT(calls, ElementsAre(DoubleNear(0, 0.05), 2));
}

TEST_F(Timers, LongFramesCountInFullTowardsTicksAndRealTimeCounters) {
    const auto frame = [](double seconds) { Engine::Current().Step(seconds); };
    auto task = std::make_shared<TimerTask>(1, /*onlineOnly=*/true);
    task->Start(5);
    std::vector<std::int64_t> remain;
    // Frames add up to 0.4, 0.8, 1.2, 1.6 and 2.0 seconds, so ticks fall in the third and the
    // fifth. Without the 0.2 kept from the third, the last value would still be 4.
    for (int i = 0; i < 5; ++i) {
        frame(0.4);
        remain.push_back(task->RemainSeconds());
    }
    EXPECT_THAT(remain, ElementsAre(5, 5, 4, 4, 3)) << "the 0.2 s over a tick is kept";

    int ends = 0;
    data->counter->SetListener([&](double) { ++ends; });
    data->counter->Start(2);
    frame(3);
    EXPECT_EQ(ends, 1);
}

class TimersOnline : public Timers {
protected:
    /// Answers the first request with `first`, and all later ones with `later`.
    void Serve(std::string first, std::string later) {
        // The handler runs on a thread of the server, hence the atomic counter. The server is
        // declared after that counter and so destroyed before it.
        server.Post("/api/emberveil/time.php",
                    [this, first, later](const httplib::Request&, httplib::Response& response) {
                        response.set_content(requests++ == 0 ? first : later, "text/plain");
                    });
        server.Start();
        host->Step(2);
        Common::TimeService::Instance().host = server.Url();
    }

    /// Runs frames in which no time passes.
    static bool Await(const std::function<bool()>& condition) {
        // Sleeps in real time for the reply and steps by 0 so that it is taken up, leaving the
        // countdowns as they are. Gives up after 10,000 tries.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            std::this_thread::sleep_for(1ms);
            Engine::Current().Step(0);
        }
        return condition();
    }

    std::atomic<int> requests = 0;
    LoopbackServer server;
};

TEST_F(TimersOnline, AReplyThatIsNoTimeIsAFailedFetch) {
    // The first reply cannot be read as a time and must lead to a second request. Server seconds
    // count from the start of 2017, so the second reply means 10.
    Serve("<html>", "01/01/2017 00:00:10");
    TimerTaskManager& manager = TimerTaskManager::Instance();
    ASSERT_TRUE(Await([&] { return manager.GetCurrentServerSeconds() != 0; }));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(manager.GetCurrentServerSeconds(), 10);
    host->Run(2.5);
    EXPECT_EQ(manager.GetCurrentServerSeconds(), 12);

    // Losing the focus discards the server time, as the clock cannot be followed in the
    // background.
    manager.OnFocusChange(false);
    EXPECT_EQ(manager.GetCurrentServerSeconds(), 0);
    EXPECT_EQ(manager.GetNow().Year(), 2017);
}

TEST_F(TimersOnline, ACounterMovesToTheServerClockAndForgetsItWhenRestartedOffline) {
    const auto fetch = [] {
        Common::TimeHelper::CheckServerTime();
        return Await([] { return Common::TimeHelper::GetServerTime().has_value(); });
    };
    Serve("01/01/2020 00:00:00", "01/01/2020 05:00:00");
    // The restart below clears the host of the time service, so the address is kept for the second
    // fetch.
    const std::string address = Common::TimeService::Instance().host;
    data->counter->Start(60);
    host->Run(20);
    ASSERT_TRUE(fetch());
    EXPECT_NEAR(data->counter->GetRemainSeconds(), 40, 0.05);
    // Once the counter follows the server, moving the local calendar by an hour changes nothing.
    Clock::SetCalendar(Clock::Calendar() + 1h);
    EXPECT_NEAR(data->counter->GetRemainSeconds(), 40, 0.05);

    ComeBackAfter(4h);
    host->Step(2);
    // Started without a server time. The server is five hours on by the next fetch, so a start
    // kept from the first server time would leave nothing of the 60 seconds.
    data->counter->Start(60);
    Common::TimeService::Instance().host = address;
    ASSERT_TRUE(fetch());
    EXPECT_NEAR(data->counter->GetRemainSeconds(), 60, 0.05);
}

}  // namespace
}  // namespace Zentha::Pattern::Data
