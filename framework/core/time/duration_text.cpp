/*
 * Formats a number of seconds as clock digits or with units. Each formatter first decides whether
 * there is anything to show, then splits the seconds through `SpanOf` and picks the units to
 * print; `showFull` keeps leading units that would otherwise be dropped. For a value of 0 or less,
 * the formatters that pass `showFull` on to `IsShown` can print zeros, while those that pass
 * `false` give an empty text.
 */
#include <fmt/format.h>

#include "framework/core/time/time_helper.h"

namespace Zentha::Common::TimeHelper {
namespace {

/// Nothing for a value that is not above 0, which includes one that is not a number.
TimeLength SpanOf(double seconds) { return TimeLength::OfSeconds(seconds > 0 ? seconds : 0); }

bool IsShown(double seconds, bool showFull) { return seconds > 0 || showFull; }

// Drops leading units that are zero unless `showFull` is set: 65 seconds give 01:05, or 00:01:05
// in full.
std::string ClockText(TimeLength span, bool showFull) {
    if (showFull || span.Hours() > 0) {
        return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    }
    if (span.Minutes() > 0) return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return fmt::format("{:02}", span.Seconds());
}

std::string Counted(int count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count > 1 ? "s" : "");
}

}  // namespace

std::string FormatHHMMss(double seconds, bool showFull) {
    return IsShown(seconds, showFull) ? ClockText(SpanOf(seconds), showFull) : "";
}

std::string FormatMMss(double seconds, bool showFull) {
    if (!IsShown(seconds, showFull)) return "";
    const TimeLength span = SpanOf(seconds);
    // Hours are folded into the minutes, so 1 hour, 5 minutes and 3 seconds give 65:03.
    const int minutes = span.Hours() * 60 + span.Minutes();
    if (showFull || minutes > 0) return fmt::format("{:02}:{:02}", minutes, span.Seconds());
    return fmt::format("{:02}", span.Seconds());
}

std::string FormatHHMMssMs(double seconds, bool showFull) {
    if (!IsShown(seconds, showFull)) return "";
    const TimeLength span = SpanOf(seconds);
    // The milliseconds follow a colon and are padded to three digits: 5.25 seconds give 05:250.
    return fmt::format("{}:{:03}", ClockText(span, showFull), span.Milliseconds());
}

std::string FormatDayHHMMss(double seconds, bool showFull) {
    // Passes `false`, so a value of 0 or less gives an empty text even with `showFull`.
    if (!IsShown(seconds, false)) return "";
    const TimeLength span = SpanOf(seconds);
    // Once there are days, the clock part is printed in full, as in "1 day 02:00:00".
    if (span.Days() > 0) return Counted(span.Days(), "day") + " " + ClockText(span, true);
    if (showFull || span.Hours() > 0) return ClockText(span, true);
    // Not left to `ClockText`, which would drop zero minutes: 45 seconds give 00:45 here.
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string FormatHMs(double seconds, bool showFull) {
    if (!IsShown(seconds, false)) return "";
    const TimeLength span = SpanOf(seconds);
    if (showFull || span.Hours() > 0) {
        return fmt::format("{}h{}m{}s", span.Hours(), span.Minutes(), span.Seconds());
    }
    if (span.Minutes() > 0) return fmt::format("{}m{}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

std::string FormatHMsFull(double seconds, bool showFull) {
    if (!IsShown(seconds, false)) return "";
    const TimeLength span = SpanOf(seconds);
    std::string text;
    if (showFull || span.Hours() > 0) text += Counted(span.Hours(), "Hour") + " ";
    // `showFull` affects only the hours. Minutes and seconds of 0 are left out regardless, so 3605
    // seconds give "1 Hour 5 Seconds".
    if (span.Minutes() > 0) text += Counted(span.Minutes(), "Minute") + " ";
    if (span.Seconds() > 0) text += Counted(span.Seconds(), "Second");
    return text;
}

}  // namespace Zentha::Common::TimeHelper
