#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "engine/host/headless_host.h"

namespace Playtest {

/// Tours the game and writes a PNG of each screen into a folder; `onlyTour`, unless empty, picks
/// one tour. Each launches the game on a new save, which stays under its name in the data folder if
/// one is given. Prints each file's name, and every label whose text does not fit.
void TakeShots(const HeadlessSettings& settings, const std::filesystem::path& folder,
               std::string_view onlyTour, std::ostream& out);

}  // namespace Playtest
