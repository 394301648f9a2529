#include "framework/core/extensions/misc_extension.h"

#include <algorithm>

namespace Zentha::Common::MiscExtension {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

/// The bytes of a multi-byte character count as letters whose case is left alone.
bool IsLetter(char c) { return IsLower(c) || IsUpper(c) || static_cast<unsigned char>(c) >= 0x80; }

bool ContinuesWord(char c) { return IsLetter(c) || c == '\'' || (c >= '0' && c <= '9'); }

}  // namespace

std::string ToSentenceCase(std::string_view text) {
    std::string result(text.size(), ' ');
    std::ranges::transform(text, result.begin(), Lower);
    if (!result.empty()) result[0] = Upper(result[0]);
    // A full stop, white space and the character after it: that character is taken with them, so
    // a full stop in its place opens no sentence of its own.
    for (std::size_t stop = 0; stop < result.size(); ++stop) {
        if (result[stop] != '.') continue;
        std::size_t next = stop + 1;
        while (next < result.size() && IsBlank(result[next])) ++next;
        if (next == stop + 1 || next == result.size()) continue;
        result[next] = Upper(result[next]);
        stop = next;
    }
    return result;
}

std::string ToCapitalizeEachWord(std::string_view text) {
    std::string result(text);
    auto word = std::ranges::find_if(result, IsLetter);
    while (word != result.end()) {
        const auto end = std::find_if_not(word, result.end(), ContinuesWord);
        if (std::any_of(word, end, IsLower)) std::transform(word, end, word, Lower);
        *word = Upper(*word);
        word = std::find_if(end, result.end(), IsLetter);
    }
    return result;
}

bool InsideBounds(Vec2 point, const Box& bounds) {
    return point.x >= bounds.min.x && point.x <= bounds.max.x && point.y >= bounds.min.y &&
           point.y <= bounds.max.y;
}

}  // namespace Zentha::Common::MiscExtension
