#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Zentha::Common::MiscHelper {

/// Finds the first number, with its sign, fraction and exponent: "HP+25" gives "+25" and "HP".
/// `stringPart` is the text without any occurrence of it; all of it when there is no number.
void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart);

/// Joins the texts that are not empty.
std::string JoinString(std::string_view separator, std::span<const std::string> texts);

/// Reverses the characters of a UTF-8 text.
void Reverse(std::string& text);

/// Five lines on the process's memory, in whole mebibytes. With `printLog` they are also logged.
std::string LogMemoryUsages(bool printLog);

/// Hands unused memory back to the system, and logs the report before and after.
void CollectGC();

/// Logs the screen's size and safe area through the framework's logger.
void LogScreenSafeArea();

}  // namespace Zentha::Common::MiscHelper

namespace Zentha::Common::StringBuilderExtension {

/// Empties the text and frees its storage.
inline std::string& Clear(std::string& builder) {
    builder.clear();
    builder.shrink_to_fit();
    return builder;
}

}  // namespace Zentha::Common::StringBuilderExtension
