#pragma once

#include <string_view>

/// Reads a level from the save store; 1 when it is missing. One outside 1 to `highest` is logged
/// once and clamped, but stays saved as it is, for a version of the game that has such a level.
int LoadSavedLevel(std::string_view key, int highest);
