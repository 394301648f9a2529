/*
 * Hands the arguments and standard streams to RunCommandLine and returns its result.
 */
#include <iostream>

#include "tools/playtest/modes/command_line.h"

int main(int argc, char** argv) {
    return Playtest::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
