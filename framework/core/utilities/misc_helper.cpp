/*
 * Takes numbers out of texts, joins and reverses texts, and reports on memory and the screen. The
 * functions keep no state between calls. Splitting a text rests on FirstNumberIn, which returns a
 * view into its argument, and CollectGC logs the memory report on both sides of the release.
 */
#include "framework/core/utilities/misc_helper.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/process_memory.h"
#include "engine/base/text.h"
#include "engine/host/screen.h"
#include "framework/core/diagnostics/debug.h"

namespace Zentha::Common::MiscHelper {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Signs = "+-";

std::string_view FirstNumberIn(std::string_view text) {
    // False past the end, so the code below may look ahead without checking the length.
    const auto isOneOf = [text](std::string_view characters, std::size_t at) {
        return at < text.size() && characters.find(text[at]) != characters.npos;
    };
    const auto endOfDigits = [text](std::size_t from) {
        // The search gives npos when the digits run to the end of the text, and the minimum turns
        // that into its size.
        return std::min(text.find_first_not_of(Digits, from), text.size());
    };

    std::size_t begin = text.find_first_of(Digits);
    if (begin == text.npos) return {};
    std::size_t end = endOfDigits(begin);
    // In ".5" the point belongs to the number and the fraction is already read. Otherwise a point
    // counts only with a digit after it, so "5." gives "5".
    if (begin > 0 && isOneOf(".", begin - 1)) {
        --begin;
    } else if (isOneOf(".", end) && isOneOf(Digits, end + 1)) {
        end = endOfDigits(end + 1);
    }
    // Checked after the point, so that "-.5" keeps its sign.
    if (begin > 0 && isOneOf(Signs, begin - 1)) --begin;

    // The place where the exponent's digits would begin. In "2e-3" end is 1 and the sign stands at
    // 2, so this is 3 and the number ends at 4. "2em" has no digit there and gives "2".
    const std::size_t exponent = end + (isOneOf(Signs, end + 1) ? 2 : 1);
    if (isOneOf("eE", end) && isOneOf(Digits, exponent)) end = endOfDigits(exponent);
    return text.substr(begin, end - begin);
}

}  // namespace

void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart) {
    // Either result may be the string that `text` looks at.
    std::string number(FirstNumberIn(text));
    // Every occurrence goes, even inside a longer number: "5x15" gives "5" and "x1".
    stringPart = number.empty() ? std::string(text) : ReplaceAll(text, number, "");
    numberPart = std::move(number);
}

std::string JoinString(std::string_view separator, std::span<const std::string> texts) {
    // Works on a copy, as the caller's texts are read-only. Dropping the empty ones avoids doubled
    // separators: "a", "" and "b" give "a,b".
    std::vector<std::string> pieces(texts.begin(), texts.end());
    std::erase(pieces, "");
    return Join(pieces, separator);
}

void Reverse(std::string& text) {
    // The bytes of each character are turned first, so that the second turn puts them right again.
    const auto opensCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    for (auto first = text.begin(); first != text.end();) {
        // Bytes of the form 10xxxxxx continue a character, so this stops at the next character's
        // first byte or at the end.
        const auto next = std::find_if(first + 1, text.end(), opensCharacter);
        std::reverse(first, next);
        first = next;
    }
    // For "aé" the bytes 61 C3 A9 have become 61 A9 C3, and this turn makes them C3 A9 61.
    std::ranges::reverse(text);
}

std::string LogMemoryUsages(bool printLog) {
    const auto line = [](std::string_view title, std::size_t bytes) {
        // The shift divides by 1048576 and rounds down, so one and a half mebibytes read as 1mb.
        return fmt::format("\n{}: {}mb", title, bytes >> 20);
    };
    const ProcessMemory memory = ProcessMemory::Measure();
    const std::string report =
        line("Total reserved memory [reserved]", memory.allocated + memory.unused) +
        line(" - Allocated memory [allocated]", memory.allocated) +
        line(" - Reserved but not allocated [unused]", memory.unused) +
        line(" - Used size of the process [resident]", memory.resident) +
        line(" - Heap and stack size of the process [data]", memory.data);
    if (printLog) Log::Info(report);
    return report;
}

void CollectGC() {
    // Passes false so that the report is logged once, under its heading.
    Log::Info("BEFORE\n" + LogMemoryUsages(false));
    ProcessMemory::ReleaseUnused();
    Log::Info("AFTER\n" + LogMemoryUsages(false));
}

void LogScreenSafeArea() {
    const auto sizeText = [](Vec2 size) {
        return Format("(width:{0}, height:{1})", size.x, size.y);
    };
    const Vec2 screen = Screen::Size();
    const Area safe = Screen::SafeArea();
    // Both offsets are half the margin. On a screen 2000 high, a safe area from 80 to 1900 gives
    // heights of 50 and -40.
    Debug::Log("Screen size: " + sizeText(screen) +
               Format("\nSafe area: (x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.min.x,
                      safe.min.y, safe.Size().x, safe.Size().y) +
               "\nOffset Top: " + sizeText((screen - safe.max) / 2.0f) +
               "\nOffset Bottom: " + sizeText((Vec2(0) - safe.min) / 2.0f));
}

}  // namespace Zentha::Common::MiscHelper
