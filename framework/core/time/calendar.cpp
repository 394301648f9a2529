/*
 * Calendar arithmetic on local days: the bounds of weekdays and months, the seconds until a coming
 * midnight, and the count of whole intervals in a time span. Weeks run from Monday to Sunday.
 */
#include "engine/base/error.h"
#include "engine/scene/local_time.h"
#include "framework/core/time/time_helper.h"

namespace Zentha::Common::TimeHelper {
namespace {

constexpr int DaysInWeek = 7;

// Monday gives 0 and Sunday, which sorts before Monday in the enum, gives 6.
int DaysFromMonday(Weekday day) {
    return day < Weekday::Monday ? DaysInWeek - 1 : static_cast<int>(day) - 1;
}

/// To the first midnight ahead that lies `daysAfter` days after the start of such a day.
double SecondsTill(Weekday day, int daysAfter, Moment now) {
    // Stays a full week for a value that is no weekday.
    int days = DaysInWeek;
    if (day >= Weekday::Sunday && day <= Weekday::Saturday) {
        days = static_cast<int>(day) + daysAfter - static_cast<int>(now.GetWeekday());
        // Keeps the target ahead of `now`. On a Wednesday, the start of Wednesday is 0 days off
        // and becomes 7, while its end is 1 day off and stays tonight's midnight.
        if (days <= 0) days += DaysInWeek;
    }
    return (now.Date().PlusDays(days) - now).InSeconds();
}

}  // namespace

double GetSecondsTillMindNight(Moment from) {
    return (LocalNow().Date().PlusDays(1) - from).InSeconds();
}

Moment GetStartTimeOfWeekDay(Moment date, Weekday day) {
    // For a Wednesday and `Weekday::Sunday` this adds 6 - 2 = 4 days; for `Weekday::Monday` it
    // goes back 2.
    return date.Date().PlusDays(DaysFromMonday(day) - DaysFromMonday(date.GetWeekday()));
}

Moment GetEndTimeOfWeekDay(Moment date, Weekday day) {
    return GetStartTimeOfWeekDay(date, day).PlusDays(1);
}

Moment GetStartTimeOfMonth(Moment date) { return {date.Year(), date.Month(), 1}; }
Moment GetEndTimeOfMonth(Moment date) { return GetStartTimeOfMonth(date).PlusMonths(1); }

double GetSecondsTillDayOfWeek(Weekday day, Moment now) { return SecondsTill(day, 0, now); }
double GetSecondsTillEndDayOfWeek(Weekday day, Moment now) { return SecondsTill(day, 1, now); }

int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalInSeconds,
                        std::int64_t& modSeconds) {
    // When no time has passed, the whole interval is handed back as the remainder, and an interval
    // of 0 does not throw.
    modSeconds = intervalInSeconds;
    if (passedSeconds <= 0) return 0;
    if (intervalInSeconds == 0) throw Error("Cannot count intervals of no length");
    // 130 seconds at an interval of 60 give 2 steps and a remainder of 10.
    modSeconds = passedSeconds % intervalInSeconds;
    return static_cast<int>(passedSeconds / intervalInSeconds);
}

}  // namespace Zentha::Common::TimeHelper

std::int64_t Zentha::Common::TimeExtension::ConvertToTimestamp(Moment value) {
    return (value - Epoch).InMilliseconds() / 1000;
}
