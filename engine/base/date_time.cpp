/*
 * Converts between calendar fields, text and a count of milliseconds since the start of the year
 * 1, which is all that a Moment stores. Fields are gathered in a Reading, which must pass Exists
 * before SinceYearOne turns it into a count. Parsing and writing both cut their pattern into runs
 * of one character with TakeField, and so share one pattern language. Arithmetic on a Moment goes
 * through its operator+, which throws outside the years 1 to 9999, while parsing checks the range
 * first and returns nullopt.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/text.h"

inline namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The end is exclusive, so the last millisecond of 9999 still counts.
constexpr chrono::sys_days DayAfterLast = chrono::year(LastYear + 1) / 1 / 1;
constexpr TimeLength CalendarLength(DayAfterLast - FirstDay);
// A default sys_days is 1970-01-01, so this is 719162 days.
constexpr TimeLength YearOneToUnixEpoch(chrono::sys_days() - FirstDay);

/// A calendar reading that has not been checked yet.
struct Reading {
    // Fields that a pattern does not mention keep these values: "HH:mm" alone gives a time on the
    // first day of the year 1.
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    chrono::year_month_day Date() const { return chrono::year(year) / month / day; }

    bool Exists() const {
        const auto within = [](int value, int low, int high) {
            return value >= low && value <= high;
        };
        // The plain ranges come first because chrono's month and day hold only small numbers and
        // cannot be relied on to keep a larger one. Date().ok() then rules out days such as 30
        // February. Milliseconds need no check, as ReadNumber takes exactly three digits for them.
        return within(year, 1, LastYear) && within(month, 1, 12) && within(day, 1, 31) &&
               Date().ok() && within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
    }

    // Meaningful only once Exists has returned true.
    TimeLength SinceYearOne() const {
        return TimeLength(chrono::sys_days(Date()) - FirstDay + chrono::hours(hour) +
                          chrono::minutes(minute) + chrono::seconds(second) +
                          chrono::milliseconds(millisecond));
    }
};

chrono::year_month_day DateAfter(TimeLength sinceYearOne) {
    return FirstDay + chrono::days(sinceYearOne.Days());
}

bool IsOnCalendar(TimeLength sinceYearOne) {
    return sinceYearOne >= TimeLength() && sinceYearOne < CalendarLength;
}

/// Takes the next field, a run of one character, off the front of a pattern.
std::string_view TakeField(std::string_view& pattern) {
    // "yyyy-MM" yields "yyyy", "-" and "MM" in turn. The pattern must not be empty, because
    // front() is read.
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(field.size());
    return field;
}

/// Reads a text field by field.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : rest(text) {}

    std::optional<Moment> Read(std::string_view pattern) {
        while (!pattern.empty()) {
            if (!ReadField(TakeField(pattern))) return std::nullopt;
        }
        // Without AM or PM, an hour of 12 is noon: the text may come from a 24-hour clock.
        if (afternoon) reading.hour = reading.hour % 12 + (*afternoon ? 12 : 0);
        // The hour is checked after the AM or PM step, which turns 12 AM into 0 and 3 PM into 15.
        // Text left over means that the pattern does not fit.
        if (!rest.empty() || !reading.Exists()) return std::nullopt;

        const Moment time = Moment() + reading.SinceYearOne();
        if (!offset) return time;
        // 10:00 with +02:00 is 08:00 in UTC, which a device five hours behind shows as 03:00. Both
        // steps are checked before a Moment is built, since operator+ would throw where this must
        // return nullopt.
        const TimeLength utc = reading.SinceYearOne() - *offset;
        if (!IsOnCalendar(utc)) return std::nullopt;
        const TimeLength local = utc + Moment::LocalOffset(Moment() + utc);
        return IsOnCalendar(local) ? std::optional(Moment() + local) : std::nullopt;
    }

private:
    bool ReadField(std::string_view field) {
        switch (field.front()) {
            case 'y': return ReadNumber(field.size(), reading.year);
            case 'M': return ReadNumber(field.size(), reading.month);
            case 'd': return ReadNumber(field.size(), reading.day);
            case 'H': return ReadNumber(field.size(), reading.hour);
            case 'h': return ReadNumber(field.size(), reading.hour) && reading.hour <= 12;
            case 'm': return ReadNumber(field.size(), reading.minute);
            case 's': return ReadNumber(field.size(), reading.second);
            case 'f': return ReadNumber(3, reading.millisecond);
            // A failed Skip takes nothing, so AM can be tried at the same place.
            case 't': afternoon = Skip("PM"); return *afternoon || Skip("AM");
            case 'z': return ReadOffset();
            // Any other run, such as "T" or "/", must stand in the text itself, in either letter
            // case.
            default: return Skip(field);
        }
    }

    bool ReadNumber(std::size_t width, int& number) {
        const std::size_t available = std::min(rest.find_first_not_of("0123456789"), rest.size());
        // The width is the least number of digits, and the most is that width held between 2 and
        // 4. "M" takes one or two digits, "MM" exactly two and "yyyy" exactly four; a run of more
        // than four letters can never match.
        const std::size_t digits = std::min(available, std::clamp<std::size_t>(width, 2, 4));
        if (digits < width) return false;
        number = Parse<int>(rest.substr(0, digits));
        rest.remove_prefix(digits);
        return true;
    }

    bool ReadOffset() {
        const bool behind = Skip("-");
        if (!behind && !Skip("+")) return false;
        int hours = 0;
        int minutes = 0;
        if (!ReadNumber(2, hours) || !Skip(":") || !ReadNumber(2, minutes)) return false;
        // The sign covers hours and minutes together: -05:30 is -330 minutes. An offset that fails
        // the check below is never used, because Read stops at the first field that fails.
        offset = TimeLength::OfMinutes((hours * 60 + minutes) * (behind ? -1 : 1));
        return hours <= 14 && minutes < 60;
    }

    bool Skip(std::string_view literal) {
        if (!EqualsIgnoringCase(rest.substr(0, literal.size()), literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    std::string_view rest;
    Reading reading;
    // Empty when no AM or PM was read, so that a 24-hour reading is left alone.
    std::optional<bool> afternoon;
    std::optional<TimeLength> offset;
};

std::string WriteField(Moment time, std::string_view field) {
    const TimeLength clock = time.SinceMidnight();
    const int width = static_cast<int>(field.size());
    switch (field.front()) {
        case 'y': return ToPaddedText(time.Year(), width);
        case 'M': return ToPaddedText(time.Month(), width);
        case 'd': return ToPaddedText(time.Day(), width);
        case 'H': return ToPaddedText(clock.Hours(), width);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return ToPaddedText((clock.Hours() + 11) % 12 + 1, width);
        case 'm': return ToPaddedText(clock.Minutes(), width);
        case 's': return ToPaddedText(clock.Seconds(), width);
        case 'f': return ToPaddedText(clock.Milliseconds(), 3);
        case 't': return clock.Hours() < 12 ? "AM" : "PM";
        case 'z': {
            // LocalOffset wants a UTC time but `time` is local, so a first guess brings it near
            // UTC and the second call uses that. Where clocks go from -05:00 to -04:00 at 07:00
            // UTC, a local 03:30 just after the change first gives -05:00, then 08:30 UTC and the
            // right -04:00.
            const TimeLength offset = Moment::LocalOffset(time - Moment::LocalOffset(time));
            // The sign comes from the whole offset, because at -00:30 the hours are 0 and would
            // lose it.
            return fmt::format("{}{:02}:{:02}", offset < TimeLength() ? '-' : '+',
                               std::abs(offset.Hours()), std::abs(offset.Minutes()));
        }
        default: return std::string(field);
    }
}

}  // namespace

TimeLength TimeLength::OfMilliseconds(double milliseconds) {
    // Far longer than the calendar, yet small enough for llround and for Days(), whose int has to
    // hold about 1.16 billion days. NaN needs its own test, as it compares false with everything.
    constexpr double Longest = 1e17;
    if (std::isnan(milliseconds) || std::abs(milliseconds) > Longest) {
        throw Error("A time span cannot be {} ms long", milliseconds);
    }
    return TimeLength(chrono::milliseconds(std::llround(milliseconds)));
}

Moment::Moment(int year, int month, int day, int hour, int minute, int second) {
    const Reading reading{year, month, day, hour, minute, second};
    if (!reading.Exists()) {
        throw Error("There is no such time as {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day,
                    hour, minute, second);
    }
    sinceYearOne = reading.SinceYearOne();
}

Moment Moment::Utc(chrono::system_clock::time_point instant) {
    // Floor rather than a cast, so that instants before 1970 also round to the earlier
    // millisecond.
    const TimeLength sinceEpoch(chrono::floor<chrono::milliseconds>(instant.time_since_epoch()));
    return Moment() + (YearOneToUnixEpoch + sinceEpoch);
}

Moment Moment::Local(chrono::system_clock::time_point instant) {
    const Moment utc = Utc(instant);
    return utc + LocalOffset(utc);
}

TimeLength Moment::LocalOffset(Moment utc) {
    const std::time_t seconds = (utc.sinceYearOne - YearOneToUnixEpoch).InMilliseconds() / 1000;
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, daylight saving included. If the system cannot convert
    // the time, the offset is taken as zero.
    return TimeLength(chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0));
}

std::optional<Moment> Moment::ParseIfValid(std::string_view text, std::string_view pattern) {
    return PatternReader(text).Read(pattern);
}

std::optional<Moment> Moment::ParseIfValid(std::string_view text,
                                           std::span<const std::string_view> patterns) {
    // Each pattern starts with a fresh reader, so a failed attempt leaves nothing behind for the
    // next.
    for (const std::string_view pattern : patterns) {
        if (const std::optional<Moment> time = ParseIfValid(text, pattern)) return time;
    }
    return std::nullopt;
}

std::optional<Moment> Moment::ParseIfValid(std::string_view text) {
    // Single letters also take two digits, so "01/02/2024" fits "M/d/yyyy" as 2 January. No
    // pattern here has an offset, so a text ending in "Z" is refused.
    static constexpr auto UsualPatterns = std::to_array<std::string_view>(
        {"M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss", "M/d/yyyy h:mm tt", "M/d/yyyy H:mm", "M/d/yyyy",
         "yyyy-MM-ddTHH:mm:ss.fff", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"});
    return ParseIfValid(Trim(text), UsualPatterns);
}

int Moment::Year() const { return static_cast<int>(DateAfter(sinceYearOne).year()); }

int Moment::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateAfter(sinceYearOne).month()));
}

int Moment::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateAfter(sinceYearOne).day()));
}

Weekday Moment::GetWeekday() const {
    // c_encoding counts from Sunday as 0, so the order of Weekday must stay as it is.
    return static_cast<Weekday>(chrono::weekday(DateAfter(sinceYearOne)).c_encoding());
}

TimeLength Moment::SinceMidnight() const {
    return sinceYearOne - TimeLength(chrono::days(sinceYearOne.Days()));
}

Moment Moment::PlusMonths(int months) const {
    // Months counted from the year 0, in 64 bits so that no `months` can overflow. 31 January 2024
    // plus 1 gives 24289, which is year 2024 and month index 1, February; the day then becomes 29.
    // A result before the year 1 gives a year below 1, which the constructor refuses.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const Moment first(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, 1);
    const auto lastDay =
        static_cast<unsigned>((chrono::year(first.Year()) / first.Month() / chrono::last).day());
    return first.PlusDays(std::min(Day(), static_cast<int>(lastDay)) - 1) + SinceMidnight();
}

Moment Moment::PlusYears(int years) const {
    // The clamp keeps the product within int. It changes no outcome, as a shift of 9999 years
    // already leaves the calendar from any date and throws.
    return PlusMonths(std::clamp(years, -LastYear, LastYear) * 12);
}

std::string Moment::ToText(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += WriteField(*this, TakeField(pattern));
    return text;
}

Moment Moment::operator+(TimeLength span) const {
    Moment moved;
    moved.sinceYearOne = sinceYearOne + span;
    // The sum is checked before it is returned, so no Moment outside the calendar gets out.
    if (!IsOnCalendar(moved.sinceYearOne)) throw Error("The date leaves the years 1 to 9999");
    return moved;
}

}  // namespace engine
