#pragma once

#include <iosfwd>

namespace Playtest {

class Finger;

/// Plays one command a line, and prints what they report. Points are window pixels from the top
/// left. Blank lines and lines that start with '#' are skipped.
///
///     wait SECONDS    tap X Y    tap NAME    drag X1 Y1 X2 Y2    back
///     background      foreground             shot FILE.png       controls
///
/// Throws Error, naming the line, at the first command that is malformed or cannot be done.
void PlayScript(Finger& finger, std::istream& script, std::ostream& out);

}  // namespace Playtest
