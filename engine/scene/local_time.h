#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/clock.h"

inline namespace engine {

/// The host's calendar as this device shows it. Today is `LocalNow().Date()`.
inline Moment LocalNow() { return Moment::Local(Clock::Calendar()); }

inline Moment UtcNow() { return Moment::Utc(Clock::Calendar()); }

}  // namespace engine
