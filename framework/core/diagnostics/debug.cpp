/*
 * Turns messages, values and records into text and sends them to the engine's log or to files
 * under "dumps". The console functions and `LogToFile` ask the developer settings on every call,
 * so a switch takes effect at once. The coloured, null and JSON forms build their text first and
 * end in the plain `Log`, which makes that check for them. `WriteJsonObject` and `WriteFile` do
 * not ask.
 */
#include "framework/core/diagnostics/debug.h"

#include <vector>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/clock.h"
#include "engine/storage/data_files.h"
#include "engine/storage/files.h"
#include "framework/core/diagnostics/dev_setting.h"

namespace Zentha::Common::Debug {
namespace {

bool IsOn() { return DevSetting::Instance().EnableLog(); }

std::string Colored(std::string_view text, Color color) {
    constexpr Color highlight = Color::Rgb(0xFFEB04);
    return fmt::format("<color=\"#{}\">{}</color>",
                       (color == Colors::Clear ? highlight : color).ToHex(), text);
}

// Refuses an empty name, one made only of dots such as "..", and one with a slash, backslash or
// colon, so that the path stays directly in "dumps". The name "run" with ".txt" gives
// "dumps/run.txt".
std::string DumpName(std::string_view fileName, std::string_view extension = {}) {
    const bool isBare = fileName.find_first_not_of('.') != std::string_view::npos &&
                        fileName.find_first_of("/\\:") == std::string_view::npos;
    if (!isBare) throw Error("\"{}\" is not a bare file name", fileName);
    return fmt::format("dumps/{}{}", fileName, extension);
}

}  // namespace

void Log(std::string_view message) {
    // Before `::` the compiler looks only for namespaces and types, so this `Log` is the engine's
    // logger and not one of the functions here.
    if (IsOn()) Log::Info(message);
}

void Log(std::string_view message, Color color) { Log(Colored(message, color)); }

void Log(std::string_view title, std::string_view message, Color color) {
    Log(fmt::format("<b>{}</b> {}", Colored(title, color), message));
}

void LogWarning(std::string_view message) {
    if (IsOn()) Log::Warning(message);
}

void LogException(const std::exception& exception) {
    if (IsOn()) Log::Error(exception.what());
}

void LogNull(std::initializer_list<const void*> objects) {
    std::vector<std::string> pieces;
    for (const void* object : objects) {
        // The number of pieces so far is the object's index, so it must be read before the push.
        pieces.push_back(fmt::format("{} is {}NULL", pieces.size(), object ? "NOT " : ""));
    }
    Log(Join(pieces, ", "));
}

void LogJson(const std::type_info& type, const Json& json, Color color) {
    const std::string text = ToJsonText(json);
    if (text != "{}") Log(Colored(FullTypeName(type), color) + text);
}

void LogToFile(std::string_view context, std::string_view fileName) {
    // Leaving before the name is checked means that a bad name throws only while logs are on.
    if (!IsOn()) return;
    // No extension is added here: "run" appends to dumps/run, while `WriteFile` would replace
    // dumps/run.txt.
    AppendToFile(DataFiles::PathOf(DumpName(fileName)),
                 fmt::format("{:.2f} \t {} \t {}\n", Clock::Now(), Clock::Frame(), context));
}

void WriteJsonObject(const Json& object, std::string_view fileName) {
    WriteFile(ToJsonText(object), fileName);
}

void WriteFile(std::string_view content, std::string_view fileName) {
    DataFiles::Write(DumpName(fileName, ".txt"), content);
}

}  // namespace Zentha::Common::Debug
