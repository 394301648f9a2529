#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "engine/host/headless_host.h"

namespace Playtest {

/// Tours the game and writes a PNG of each screen into a folder. Each tour launches the game on a
/// temporary save of its own; `onlyTour`, unless empty, picks one. Prints each file's name, and
/// every label whose text does not fit.
void TakeShots(HeadlessSettings settings, const std::filesystem::path& folder,
               std::string_view onlyTour, std::ostream& out);

}  // namespace Playtest
