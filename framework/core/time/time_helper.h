#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace Zentha::Common::TimeHelper {

// The server clock.

/// Fetches the time from the `TimeService`, and later tells whether a valid one arrived. A call
/// made while a fetch is under way is ignored, and its callback is never called.
void CheckServerTime(std::function<void(bool)> onFinished = {});

/// None until a fetch has succeeded. It runs on with the real clock, so setting the device's clock
/// does not move it.
std::optional<Moment> GetServerTime();

/// Reads the service's "12/18/2026 13:05:07", also without seconds, or with AM or PM and an offset.
std::optional<Moment> TryParse(std::string_view serverTime);

/// The service's clock always shows UTC+7.
Moment ConvertToLocalTime(Moment serverTime);

// Durations. Leading units of 0 are left out unless `showFull` is set. Only `FormatDayHHMMss` shows
// days: in the others 25 hours read as one.

/// "01:00:05", "01:05", "05"
std::string FormatHHMMss(double seconds, bool showFull);
/// "60:05", "05"
std::string FormatMMss(double seconds, bool showFull);
/// "01:00:05:250", "01:05:250", "05:250"
std::string FormatHHMMssMs(double seconds, bool showFull);
/// "2 days 01:00:05", "01:00:05", "01:05"
std::string FormatDayHHMMss(double seconds, bool showFull);
/// "1h2m3s", "1m5s", "5s"
std::string FormatHMs(double seconds, bool showFull);
/// "1 Hour 2 Minutes 3 Seconds"
std::string FormatHMsFull(double seconds, bool showFull);

// The calendar. Weeks run from Monday to Sunday, and a day or month ends at 00:00 of the next.

/// To the end of the device's today, whatever the day of `from`.
double GetSecondsTillMindNight(Moment from);

Moment GetStartTimeOfWeekDay(Moment date, Weekday day);
Moment GetEndTimeOfWeekDay(Moment date, Weekday day);
Moment GetStartTimeOfMonth(Moment date);
Moment GetEndTimeOfMonth(Moment date);

/// To the start of the next such day: a week ahead when it is today.
double GetSecondsTillDayOfWeek(Weekday day, Moment now);

/// To the end of the coming such day, which may be today.
double GetSecondsTillEndDayOfWeek(Weekday day, Moment now);

/// The whole intervals passed. `modSeconds` is what is left over, or the whole interval when no
/// time has passed.
int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalInSeconds,
                        std::int64_t& modSeconds);

}  // namespace Zentha::Common::TimeHelper

namespace Zentha::Common::TimeExtension {

inline const Moment Epoch(1970, 1, 1);

/// Whole seconds since the epoch.
std::int64_t ConvertToTimestamp(Moment value);

}  // namespace Zentha::Common::TimeExtension
