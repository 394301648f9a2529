#pragma once

#include <optional>

#include "engine/host/headless_host.h"
#include "tools/playtest/modes/faults/game_monkey.h"
#include "tools/playtest/modes/faults/holdings.h"

namespace Playtest {

/// What a save may hold after a kill.
struct LastWords {
    Holdings committed;
    /// Of a commit that had begun, and may or may not have been made.
    std::optional<Holdings> underWay;
};

/// Restarts the game on a copy of the data folder, which stays as the kill left it, and gives what
/// the save held. Throws Error unless it opens without trouble, holds exactly what it may, and has
/// each pack that was paid for credited once.
Holdings AuditRestart(const HeadlessSettings& settings, const LastWords& words);

/// Starts the `playtest` beside this program that many times as a victim, each on the save that the
/// last one left, and audits every kill. Now and then the save is exchanged for that of a player at
/// another level. Gives when the kills came.
Tally KillAndAudit(const HeadlessSettings& settings, int count);

}  // namespace Playtest
