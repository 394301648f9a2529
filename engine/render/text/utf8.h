#pragma once

#include <cstddef>
#include <string_view>

inline namespace engine {

/// Stands in for bytes that are not valid UTF-8.
constexpr char32_t replacementCharacter = U'\uFFFD';

/// Removes the first character from a non-empty text and returns it. Always takes at least a byte.
char32_t TakeCharacter(std::string_view& text);

/// The length in bytes of the first `count` characters, or of the whole text if it has fewer.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count);

/// The number of characters in a text.
std::size_t CountCharacters(std::string_view text);

}  // namespace engine
