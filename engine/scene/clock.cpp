/*
 * Moves the clocks on by one frame and derives the calendar from the real clock.
 */
#include "engine/scene/clock.h"

#include <algorithm>

inline namespace engine {
namespace {

Clock::CalendarTime::duration SinceStart() {
    return std::chrono::round<Clock::CalendarTime::duration>(
        std::chrono::duration<double>(Clock::RealNow()));
}

}  // namespace

Clock::CalendarTime Clock::Calendar() { return state.calendarAtStart + SinceStart(); }
// Stores the time at which the real clock stood at 0, so that Calendar gives the set time now and
// runs on from there.
void Clock::SetCalendar(CalendarTime time) { state.calendarAtStart = time - SinceStart(); }

void Clock::Advance(double realSeconds) {
    ++state.frame;
    state.realNow += realSeconds;
    state.realDeltaUncapped = static_cast<float>(realSeconds);
    state.realDelta = std::min(state.realDeltaUncapped, LongestFrame);
    // Uses the capped step, so a stall cannot make scaled time jump.
    state.delta = IsHeld() ? 0 : state.realDelta * state.scale;
    state.now += state.delta;
}

}  // namespace engine
