#pragma once

// The shortest ways to either result page, by presses alone. Both wait for the battle's play
// control, and return once the page has come up.

namespace Playtest {

class Finger;

/// Writes a save at level 3 whose first soldier outclasses everything there.
void SaveStrongClubs();

/// From that save: keeps training that soldier and attacks.
void WinWithClubs(Finger& finger);

void LoseByWaiting(Finger& finger);

}  // namespace Playtest
