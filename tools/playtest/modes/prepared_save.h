#pragma once

namespace Playtest {

/// Writes the save of a player who has passed the tutorials, won every level before `level` and is
/// about to play that one. It comes before the game's launch.
void SaveProgress(int level);

/// The same for a player who has passed only the tutorials of the levels before `level`.
void SaveProgressBeforeTutorial(int level);

}  // namespace Playtest
