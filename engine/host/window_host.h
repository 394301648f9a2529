#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/math.h"

inline namespace engine {

struct WindowSettings {
    std::string title;
    std::string icon;  ///< A picture's name, if any.
    std::filesystem::path dataFolder;
    glm::ivec2 size{0};  ///< Zero gives a portrait window that fits the desktop.
};

/// Runs an engine in a window, by the wall clock.
class WindowHost {
public:
    /// Opens the window, calls `start` in the new engine, and runs frames until the window is
    /// closed, the process is told to end or the game asks to quit. Gives the program's exit
    /// code: after a failure to start, which is put in one sentence on standard error, it is 1.
    static int Run(const WindowSettings& settings, const std::function<void()>& start);
};

}  // namespace engine
