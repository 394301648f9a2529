/*
 * Decodes UTF-8 one character at a time from the front of a view. Counting and measuring run the
 * same decoder, so they agree with it on how malformed bytes are split up.
 */
#include "engine/render/text/utf8.h"

#include <array>
#include <bit>

inline namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length: 0xC3 starts with two. A single one marks
    // a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return replacementCharacter;
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }

    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects characters written in more bytes than they need, such as 0xC0 0x80 for zero.
    const bool valid = code >= smallestOfLength[length] && code <= 0x10FFFF && !surrogate;
    return valid ? code : replacementCharacter;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.size() - rest.size();
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

}  // namespace engine
