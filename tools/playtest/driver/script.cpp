/*
 * Runs a script of text commands against a Finger. PlayScript reads a line, PlayLine splits it
 * into a command and its arguments, and a small function for the command checks the arguments
 * before it acts. A line is read only after the one before it has finished, so commands ahead of a
 * bad line have already taken effect.
 */
#include "tools/playtest/driver/script.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/host/screen.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {
namespace {

constexpr float longestWait = 1e6f;

/// None unless the text is exactly that many numbers.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(const std::string& text) {
    std::istringstream words(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    // The stream fails on too few numbers, and is not at its end if anything follows the last.
    // Even a trailing blank would be refused, which is why PlayLine trims the arguments.
    return words && words.eof() ? std::optional(numbers) : std::nullopt;
}

// The flip is its own inverse, so it serves both ways: on a screen 1080 high, 100 becomes 980 and
// 980 becomes 100.
Vec2 FromWindow(float x, float y) { return {x, Screen::Size().y - y}; }

void PrintControls(std::ostream& out) {
    for (const VisibleControl& control : VisibleControls()) {
        // The top left corner in the window is the least x with the greatest y, as areas count
        // upwards.
        const Vec2 corner = FromWindow(control.area.min.x, control.area.max.y);
        const Vec2 size = control.area.Size();
        const char* const state = !control.usable    ? " disabled"
                                  : control.tapPoint ? ""
                                                     : " covered";
        out << fmt::format("{} \"{}\" {:.0f} {:.0f} {:.0f}x{:.0f}{}\n", control.name, control.text,
                           corner.x, corner.y, size.x, size.y, state);
    }
    // Lets a program that reads the output see the answer before it sends its next command.
    out.flush();
}

void Wait(Finger& finger, const std::string& arguments) {
    const auto seconds = ReadNumbers<1>(arguments);
    if (!seconds || seconds->front() < 0 || seconds->front() > longestWait) {
        throw Error("Expected: wait SECONDS");
    }
    finger.Wait(seconds->front());
}

void Tap(Finger& finger, const std::string& arguments) {
    if (arguments.empty()) throw Error("Expected: tap X Y, or tap NAME");
    // Whatever is not exactly two numbers is taken for a name, so "tap 3" looks for a control
    // called 3.
    if (const auto point = ReadNumbers<2>(arguments)) {
        finger.TapAt(FromWindow((*point)[0], (*point)[1]));
    } else {
        finger.Tap(arguments);
    }
}

void Drag(Finger& finger, const std::string& arguments) {
    const auto ends = ReadNumbers<4>(arguments);
    if (!ends) throw Error("Expected: drag X1 Y1 X2 Y2");
    const auto [x1, y1, x2, y2] = *ends;
    finger.Drag(FromWindow(x1, y1), FromWindow(x2, y2));
}

void PlayLine(Finger& finger, const std::string& line, std::ostream& out) {
    std::istringstream words(line);
    std::string command;
    std::string arguments;
    std::getline(words >> command >> std::ws, arguments);
    // Also removes the '\r' of Windows line ends. If nothing is left, npos + 1 is 0 and the erase
    // clears the string.
    arguments.erase(arguments.find_last_not_of(" \t\r") + 1);

    if (command.empty() || command.starts_with('#')) return;
    if (command == "wait") return Wait(finger, arguments);
    if (command == "tap") return Tap(finger, arguments);
    if (command == "drag") return Drag(finger, arguments);
    // A command with arguments it does not take, such as "back now", falls through to the error,
    // as does "shot" without a file.
    if (arguments.empty()) {
        if (command == "back") return finger.Back();
        if (command == "background") return finger.Background();
        if (command == "foreground") return finger.Foreground();
        if (command == "controls") return PrintControls(out);
    } else if (command == "shot") {
        return finger.Shot(arguments);
    }
    throw Error("Not a command: {}", line);
}

}  // namespace

void PlayScript(Finger& finger, std::istream& script, std::ostream& out) {
    std::string line;
    // Blank lines and comments are counted too, so the number matches a text editor's.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            PlayLine(finger, line, out);
        } catch (const Error& failure) {
            throw Error("line {}: {}", number, failure.what());
        }
    }
}

}  // namespace Playtest
