#pragma once

#include <iosfwd>

namespace Playtest {

/// Runs the mode that the arguments ask for, and gives the program's exit code.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& errors);

}  // namespace Playtest
