#pragma once

#include <chrono>
#include <cstdint>

inline namespace engine {

/// The engine's clocks, in seconds. They move once a frame, by what the host reports.
class Clock {
public:
    using CalendarTime = std::chrono::system_clock::time_point;

    static constexpr float FixedStep = 0.02f;

    /// A stall longer than this counts as this long, except on the real clock.
    static constexpr float LongestFrame = 0.2f;

    /// This frame's scaled time; `FixedStep` during a fixed step.
    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    /// This frame's time on the real clock, a stall counted in full: for countdowns of real time.
    static float RealDeltaUncapped() { return state.realDeltaUncapped; }

    /// Scaled time since the engine began.
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }

    /// Frames begun so far.
    static std::int64_t Frame() { return state.frame; }

    /// A new scale counts from the next frame on.
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    /// While anyone holds the clock, scaled time stands as at scale 0, whatever scale the game
    /// sets.
    static void Hold() { ++state.holds; }
    static void Release() { --state.holds; }
    static bool IsHeld() { return state.holds > 0; }

    /// The date and time, in UTC. It runs on with the real clock from where the host last set it.
    static CalendarTime Calendar();
    static void SetCalendar(CalendarTime time);

private:
    friend class Engine;

    struct State {
        float delta, realDelta, realDeltaUncapped, scale;
        double now, realNow;
        std::int64_t frame;
        int holds;
        CalendarTime calendarAtStart;
    };

    static void Reset() { state = {.scale = 1}; }
    static void Advance(double realSeconds);

    static inline State state{.scale = 1};
};

}  // namespace engine
