/*
 * Lets the command line override window settings that the program has already filled in.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/host/window_host.h"

/// Adds --data-dir and --size, which write into `settings`.
inline void AddWindowOptions(CLI::App& commandLine, WindowSettings& settings) {
    const auto readSize = [&settings](const std::string& text) {
        const std::vector<std::string> sides = Split(text, "x");
        for (int axis = 0; axis < 2; ++axis) {
            // A wrong number of sides, or one that is no number, becomes 0 and fails the range
            // check: "800" and "800xtall" are both refused.
            const int pixels = sides.size() == 2 ? ParseIfValid<int>(sides[axis]).value_or(0) : 0;
            if (pixels < 64 || pixels > 8192) {
                throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192");
            }
            settings.size[axis] = pixels;
        }
    };
    // The help shows the value that dataFolder has at this moment, so its default must be set
    // before the call.
    commandLine.add_option("--data-dir", settings.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size in pixels")
        ->type_name("WxH");
}
