#pragma once

namespace Playtest {

/// Writes the save of a player who has passed the tutorials, won every level before `level` and is
/// about to play that one. It comes before the game's launch.
void SaveProgress(int level);

}  // namespace Playtest
