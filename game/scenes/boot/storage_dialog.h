#pragma once

/// Adds the dialog that reports trouble with the save. It outlives the scene and lies over all of
/// the game's screens.
void AddStorageDialog();
