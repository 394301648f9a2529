/*
 * Turns seconds into a short label of hours and minutes, or of minutes alone.
 */
#include "framework/core/utilities/text_utils.h"

std::string Utils::TimeStringFromSeconds(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    if (hours != 0) return Format("{0:D2}H {1:D2}MIN", hours, minutes);
    // 1 to 59 seconds count as a minute, but later seconds are dropped: 119 gives "1MIN".
    if (minutes == 0) return seconds % 60 > 0 ? "01MIN" : "00MIN";
    return ToText(minutes) + (minutes > 1 ? "MINS" : "MIN");
}
