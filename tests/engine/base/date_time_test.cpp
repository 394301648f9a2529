/*
 * Checks reading, writing and arithmetic of calendar times. Text is tried against a list of
 * patterns in order, and the result is either a Moment or nothing, while impossible arithmetic
 * throws. The earliest time is midnight on 1/1/0001, which is also the value of a default Moment,
 * and several cases press against that edge.
 */
#include "engine/base/date_time.h"

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

// Order matters, as the first fitting pattern wins. An hour of 13 doesn't fit hh and falls through
// to the HH pattern.
constexpr auto Patterns = std::to_array<std::string_view>(
    {"MM/dd/yyyy hh:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy hh:mm:ss tt",
     "MM/dd/yyyy hh:mm:ss tt zzz", "MM/dd/yyyy HH:mm"});

TEST(Moment, ReadsByTheFirstPatternThatFits) {
    struct Case {
        std::string_view text;
        int hour, second;
    };
    // Without an AM or PM mark, 12 stays noon; with AM it becomes hour 0. Seconds absent from the
    // text count as 0.
    for (auto [text, hour, second] :
         {Case{"12/18/2026 01:05:07", 1, 7}, Case{"12/18/2026 13:05:07", 13, 7},
          Case{"12/18/2026 12:05:07", 12, 7}, Case{"12/18/2026 01:05:07 PM", 13, 7},
          Case{"12/18/2026 12:05:07 AM", 0, 7}, Case{"12/18/2026 23:05", 23, 0}}) {
        EXPECT_EQ(Moment::ParseIfValid(text, Patterns), Moment(2026, 12, 18, hour, 5, second))
            << text;
    }
}

TEST(Moment, AnOffsetInTheTextGivesTheDevicesTime) {
    // 07:05:07 at an offset of +07:30 is 23:35:07 UTC on the day before.
    const Moment utc(2026, 12, 17, 23, 35, 7);
    EXPECT_EQ(Moment::ParseIfValid("12/18/2026 07:05:07 AM +07:30", Patterns),
              utc + Moment::LocalOffset(utc));
}

TEST(Moment, RefusesWhatDoesNotFitOrDoesNotExist) {
    // Among these are a month of one digit, a trailing space, 29 February outside a leap year and
    // hour 13 with PM. In the last text, taking off 14 hours would lead to a time before year 1.
    for (const char* text : {"", "1/18/2026 01:05:07", "12/18/2026 01:05:07 ", "02/29/2026 01:05",
                             "13/01/2026 01:05", "12/18/2026 24:00", "12/18/2026 13:05:07 PM",
                             "12/18/0000 01:05", "01/01/0001 01:00:00 AM +14:00"}) {
        EXPECT_EQ(Moment::ParseIfValid(text, Patterns), std::nullopt) << text;
    }
    // 257 would turn into January if it were cut down to one byte before the check.
    EXPECT_THROW(Moment(2026, 257, 1), Error);
    EXPECT_THROW(Moment().PlusSeconds(-1), Error);
    EXPECT_THROW(Moment().PlusYears(std::numeric_limits<int>::max()), Error);
    EXPECT_THROW(TimeLength::OfSeconds(std::numeric_limits<double>::quiet_NaN()), Error);
}

TEST(Moment, GeneralTextReadsBack) {
    struct Case {
        Moment time;
        std::string_view text;
    };
    for (auto [time, text] :
         {Case{{}, "1/1/0001 12:00:00 AM"}, Case{{2020, 2, 29, 12, 3, 4}, "2/29/2020 12:03:04 PM"},
          Case{{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM"}}) {
        EXPECT_EQ(time.ToText(), text);
        // With no patterns given, the general form is read, whose month, day and hour have no
        // leading zeros.
        EXPECT_EQ(Moment::ParseIfValid(text), time);
    }
}

TEST(Moment, CalendarStepsStopAtTheEndOfAShorterMonth) {
    // February 2020 has 29 days, so 31 January steps to the 29th and doesn't spill over into
    // March.
    EXPECT_EQ(Moment(2020, 1, 31, 10).PlusMonths(1), Moment(2020, 2, 29, 10));
    EXPECT_EQ(Moment(2020, 1, 31).PlusMonths(-2), Moment(2019, 11, 30));
    EXPECT_EQ(Moment(2020, 2, 29).PlusYears(1), Moment(2021, 2, 28));
}

TEST(Moment, AgreesWithTheSystemClockAndTheWeek) {
    // These seconds are 353.625 days after the start of 2026: 20 December, 15:00.
    const Moment time = Moment::Utc(std::chrono::system_clock::from_time_t(1'797'778'800));
    EXPECT_EQ(time, Moment(2026, 12, 20, 15));
    EXPECT_EQ(time.Date(), Moment(2026, 12, 20));
    EXPECT_EQ(time.GetWeekday(), Weekday::Sunday);
}

TEST(TimeLength, RoundsToTheMillisecondBeforeSplitting) {
    // Rounds up to 90,060 seconds, which is 86,400 + 3,600 + 60. Splitting first would leave 59
    // seconds and a fraction that rounds to 1000 milliseconds.
    const TimeLength span = TimeLength::OfSeconds(90'059.9996);
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds(),
                          span.Milliseconds()}),
              (std::array{1, 1, 1, 0, 0}));
}

}  // namespace
