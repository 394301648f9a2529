#pragma once

#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

enum class LogLevel { Info, Warning, Error, Failure };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The log console: standard error, unless a `LogCapture` is alive. Safe on any thread.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Reports a thrown failure that ended a callback, listener or routine, and counts it.
void Failure(std::string_view where, std::string_view what);

/// Failures reported since the process began.
int FailureCount();

/// Lines below this level stay off the console. Warnings and above are shown at first.
void SetConsoleLevel(LogLevel level);

}  // namespace Log

/// Collects the log in place of the console for as long as it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    friend struct LogConsole;

    std::vector<LogLine> lines;
    LogCapture* outer;
};

}  // namespace engine
