#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/clock.h"

inline namespace engine {

/// The host's calendar as this device shows it. Today is `LocalNow().Date()`.
inline DateTime LocalNow() { return DateTime::Local(Clock::Calendar()); }

inline DateTime UtcNow() { return DateTime::Utc(Clock::Calendar()); }

}  // namespace engine
