#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline namespace engine {

/// A signed length of time, exact to the millisecond.
class TimeLength {
public:
    constexpr TimeLength() = default;
    constexpr explicit TimeLength(std::chrono::milliseconds length) : length(length) {}

    /// Each rounds to the nearest millisecond, and throws Error for a length no calendar holds.
    static TimeLength OfMilliseconds(double milliseconds);
    static TimeLength OfSeconds(double seconds) { return OfMilliseconds(seconds * 1000); }
    static TimeLength OfMinutes(double minutes) { return OfSeconds(minutes * 60); }
    static TimeLength OfHours(double hours) { return OfMinutes(hours * 60); }
    static TimeLength OfDays(double days) { return OfHours(days * 24); }

    /// The span split as a clock shows it: whole days, hours 0 to 23, and so on.
    int Days() const { return static_cast<int>(length.count() / 86'400'000); }
    int Hours() const { return static_cast<int>(length.count() / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(length.count() / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(length.count() / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(length.count() % 1000); }

    double InSeconds() const { return static_cast<double>(length.count()) / 1000; }
    std::int64_t InMilliseconds() const { return length.count(); }

    TimeLength operator-() const { return TimeLength(-length); }
    TimeLength operator+(TimeLength other) const { return TimeLength(length + other.length); }
    TimeLength operator-(TimeLength other) const { return TimeLength(length - other.length); }
    auto operator<=>(const TimeLength&) const = default;

private:
    std::chrono::milliseconds length{};
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock in the years 1 to 9999. It carries no time zone.
/// Whatever would leave that range, or name a day that does not exist, throws Error.
class Moment {
public:
    /// The smallest value: the first instant of the year 1.
    Moment() = default;
    Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// What a clock in UTC, or on this device, shows at an instant.
    static Moment Utc(std::chrono::system_clock::time_point instant);
    static Moment Local(std::chrono::system_clock::time_point instant);

    /// How far this device's clock is ahead of UTC at a UTC time.
    static TimeLength LocalOffset(Moment utc);

    /// Reads text that fits `pattern` (see ToText) exactly. A time that comes with a `zzz` offset
    /// is converted to this device's time.
    static std::optional<Moment> ParseIfValid(std::string_view text, std::string_view pattern);

    /// Reads text by the first of the patterns that fits.
    static std::optional<Moment> ParseIfValid(std::string_view text,
                                              std::span<const std::string_view> patterns);

    /// Reads the usual en-US and ISO 8601 forms, among them what ToText() writes.
    static std::optional<Moment> ParseIfValid(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    Weekday GetWeekday() const;

    /// The same day at 00:00.
    Moment Date() const { return *this - SinceMidnight(); }
    TimeLength SinceMidnight() const;

    /// Moves by the calendar; a day that the new month lacks becomes its last.
    Moment PlusMonths(int months) const;
    Moment PlusYears(int years) const;
    Moment PlusDays(double days) const { return *this + TimeLength::OfDays(days); }
    Moment PlusSeconds(double seconds) const { return *this + TimeLength::OfSeconds(seconds); }

    /// Writes by a pattern of `yyyy`, `MM`, `dd`, `HH` (24-hour), `hh` (12-hour), `mm`, `ss`,
    /// `fff`, `tt` (AM or PM) and `zzz` (+hh:mm). A single letter drops the leading zero.
    std::string ToText(std::string_view pattern = "M/d/yyyy h:mm:ss tt") const;

    Moment operator+(TimeLength span) const;
    Moment operator-(TimeLength span) const { return *this + -span; }
    TimeLength operator-(Moment other) const { return sinceYearOne - other.sinceYearOne; }
    auto operator<=>(const Moment&) const = default;

private:
    TimeLength sinceYearOne;
};

}  // namespace engine
