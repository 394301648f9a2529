#pragma once

#include <filesystem>
#include <iosfwd>

namespace Playtest {

class Finger;

/// Tours the game from its launch and writes a PNG of each screen into a folder. Prints each
/// file's name, and every label whose text does not fit.
void TakeShots(Finger& finger, const std::filesystem::path& folder, std::ostream& out);

}  // namespace Playtest
