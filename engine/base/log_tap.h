#pragma once

#include <vector>

#include "engine/base/log.h"

inline namespace engine {

/// Gets a copy of every line logged while it lives. Unlike a `LogCapture`, it holds nothing back.
class LogTap {
public:
    LogTap();
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

    /// The lines since the last call.
    std::vector<LogLine> Take();

private:
    friend struct LogConsole;

    std::vector<LogLine> lines;
};

}  // namespace engine
