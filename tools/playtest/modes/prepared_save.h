#pragma once

#include "game/data/identifiers.h"

namespace Playtest {

/// Writes the save of a player who has passed the tutorials, won every level before `level` and is
/// about to play that one. It comes before the game's launch.
void SaveProgress(int level);

/// The same for a player who has passed only the tutorials of the levels before `level`.
void SaveProgressBeforeTutorial(int level);

/// Raises a unit to that level, and adds to its cards.
void SaveUnit(UnitID unit, int level, int cards = 0);

/// `SaveProgress` with every unit at its top level: an army that no tuning of a level withstands.
void SaveVeteran(int level);

/// A player who has come that far and not yet played it, with an army and savings to match. At
/// level 1 that is a new player, of whom nothing is saved.
void SaveSeasonedPlayer(int level);

}  // namespace Playtest
