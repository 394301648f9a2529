#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

inline namespace engine {

/// A character with the look its tags gave it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  ///< None where the label's own colour shows.

    bool operator==(const StyledCharacter&) const = default;
};

/// Replaces `out` with the characters of a UTF-8 text, reading these tags, closed or not:
/// `<b>`, `<color=red>`, `<color=#RRGGBB>`, `<size=120%>`, `<size=40>` and `<size=+8>`.
/// A malformed or unknown tag, or one that closes nothing, stays in the text.
void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& out);

/// The same without tags: every character stands as it is.
void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& out);

}  // namespace engine
