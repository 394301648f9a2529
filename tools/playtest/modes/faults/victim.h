#pragma once

#include "engine/host/headless_host.h"
#include "tools/playtest/modes/faults/holdings.h"

namespace Playtest {

/// What a victim writes to its standard output, just before and just after each commit that changes
/// its holdings. It is short enough for a pipe to take whole or not at all.
struct Testimony {
    Holdings holdings;
    bool isCommitted = false;
};

/// Plays at random until the system kills this process, as it has been asked to: either at any
/// moment from now on, or within microseconds of the start of a commit. Returns only by throwing.
[[noreturn]] void PlayUntilKilled(const HeadlessSettings& settings);

}  // namespace Playtest
