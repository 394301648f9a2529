#pragma once

/// Turns a fresh engine into the game: loads the configuration, registers the three scenes and
/// loads the boot scene. Bad configuration throws an Error that names the file and the field.
void InstallGame();
