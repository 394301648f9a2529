#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/services/http_request.h"
#include "framework/core/waits/wait_events.h"

namespace Zentha::Pattern::Data {

class TimerTask;

/// Ticks the running timer tasks once a second. It counts time since the start of 2017 twice: by
/// the device's clock, and by that clock corrected with a reply of the time service.
class TimerTaskManager : public Common::IUpdate {
public:
    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int MICROSECONDS_PER_SECOND = 1'000'000;
    static constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;
    static constexpr std::int64_t MICROSECONDS_PER_MILLISECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MICROSECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;
    static constexpr float SECONDS_PER_NANOSECOND = 1e-9f;
    static constexpr float MICROSECONDS_PER_NANOSECOND = 1e-3f;
    static constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
    static constexpr float SECONDS_PER_MICROSECOND = 1e-6f;
    static constexpr float MILLISECONDS_PER_MICROSECOND = 1e-3f;
    static constexpr float SECONDS_PER_MILLISECOND = 1e-3f;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
    static constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
    static constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
    static constexpr int SECONDS_PER_MONTH = SECONDS_PER_DAY * DAYS_PER_MONTH;
    static constexpr int SECONDS_PER_YEAR = SECONDS_PER_MONTH * MONTHS_PER_YEAR;  ///< 360 days.

    /// Made on first use, when it starts a fetch and joins the wait scheduler.
    static TimerTaskManager& Instance();

    /// Lists the task, once, until it has stopped or is destroyed.
    void AddTimerTask(TimerTask& task);

    /// 0 while the server's time is not known, and then it also starts a fetch.
    std::int64_t GetCurrentServerSeconds();

    /// By the device's clock, and since the start of 2017 in spite of their names.
    std::int64_t GetSecondsSinceBoot() const;
    std::int64_t GetMillisSinceBoot() const;

    /// The device's time, corrected by the last reply.
    Moment GetNow() const;

    /// Fetches the server's time, unless it is known or on its way.
    void SyncTimers();

    /// The device's clock may be changed while the app is out of focus, so the time is fetched
    /// anew.
    void OnFocusChange(bool focus);

    /// Ticks at most once a call, carrying the rest of the time over.
    void Update(float unscaledDeltaTime) override;

private:
    void TakeReply(const HttpReply& reply);
    void Tick();

    Moment dayZero{2017, 1, 1};
    TimeLength serverTimeOffset;
    bool timeServerFetched = false;
    bool fetchingTimeServer = false;
    float secondsElapsed = 0;
    std::vector<Ref<TimerTask>> timerTasks;
};

}  // namespace Zentha::Pattern::Data
