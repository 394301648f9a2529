/*
 * Sends each log line to every live tap, then either to the innermost capture or, if its level is
 * high enough, to standard error. Captures and taps register with the one console when constructed
 * and leave it when destroyed. The console's mutex also guards the lines they have collected, so
 * their readers take it too.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log_tap.h"

inline namespace engine {

struct LogConsole {
    std::mutex mutex;
    LogCapture* capture = nullptr;
    std::vector<LogTap*> taps;
    // Atomic because SetConsoleLevel writes it without taking the lock.
    std::atomic<LogLevel> shownFrom = LogLevel::Warning;
    std::atomic<int> failures = 0;

    void Write(LogLevel level, std::string_view text) {
        // Indexed by LogLevel, so the order must match that enumeration.
        static constexpr std::array labels{"info", "warning", "error", "failure"};
        const std::scoped_lock lock(mutex);
        for (LogTap* tap : taps) tap->lines.push_back({level, std::string(text)});
        if (capture) {
            // A capture receives every level; `shownFrom` applies to the console alone.
            capture->lines.push_back({level, std::string(text)});
        } else if (level >= shownFrom) {
            // A string view need not end in a null character, so its length is passed as the
            // precision.
            std::fprintf(stderr, "%s: %.*s\n", labels[static_cast<int>(level)],
                         static_cast<int>(text.size()), text.data());
        }
    }
};

namespace {
// Constant initialisation makes the console ready before the constructors of static objects run,
// so these may log.
constinit LogConsole console;
}

void Log::Info(std::string_view text) { console.Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { console.Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { console.Write(LogLevel::Error, text); }

void Log::Failure(std::string_view where, std::string_view what) {
    ++console.failures;
    console.Write(LogLevel::Failure, fmt::format("{}: {}", where, what));
}

int Log::FailureCount() { return console.failures; }
void Log::SetConsoleLevel(LogLevel level) { console.shownFrom = level; }

LogCapture::LogCapture() {
    const std::scoped_lock lock(console.mutex);
    // `outer` links the captures into a stack, so they must be destroyed in the reverse order of
    // their creation.
    outer = std::exchange(console.capture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(console.mutex);
    console.capture = outer;
}

std::vector<LogLine> LogCapture::Lines() const {
    const std::scoped_lock lock(console.mutex);
    return lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    // Lines returns a copy, so moving texts out of it leaves the capture's own lines whole.
    for (LogLine& line : Lines()) {
        if (line.level == level) texts.push_back(std::move(line.text));
    }
    return texts;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(Lines(), [fragment](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    const std::scoped_lock lock(console.mutex);
    lines.clear();
}

LogTap::LogTap() {
    const std::scoped_lock lock(console.mutex);
    console.taps.push_back(this);
}

LogTap::~LogTap() {
    const std::scoped_lock lock(console.mutex);
    std::erase(console.taps, this);
}

std::vector<LogLine> LogTap::Take() {
    const std::scoped_lock lock(console.mutex);
    // Leaves the tap empty, so each line is handed over once.
    return std::exchange(lines, {});
}

}  // namespace engine
