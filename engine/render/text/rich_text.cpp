/*
 * Turns UTF-8 text into a flat list of characters, each carrying its own size, weight and colour.
 * The parser tries to take a tag at the front of the remaining text and, failing that, takes one
 * character and stamps it with the current style. The style lives in three independent stacks, one
 * for each kind of tag, so tags of different kinds may overlap without being nested properly. The
 * plain variant skips the tags and gives every character the same size.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/render/text/utf8.h"

inline namespace engine {
namespace {

constexpr std::size_t longestTag = 32;
constexpr float largestSize = 4096;

constexpr std::array<std::pair<std::string_view, Color>, 11> namedColors{{
    {"black", Colors::Black},
    {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},
    {"green", Colors::Green},
    {"grey", Colors::Grey},
    {"magenta", Colors::Magenta},
    {"orange", Color::Rgb(0xFF8000)},
    {"purple", Color::Rgb(0xA020F0)},
    {"red", Colors::Red},
    {"white", Colors::White},
    {"yellow", Colors::Yellow},
}};

/// The values of the open tags of one kind. Of a fixed size, so that parsing allocates nothing;
/// tags nested deeper than that share the last place.
template <class T>
class OpenTags {
public:
    // The first place holds the untagged value, which is current at depth 0 and is not
    // overwritten, as opening a tag raises the depth first.
    explicit OpenTags(T untagged) { values.front() = untagged; }

    const T& Current() const { return values[Top()]; }

    bool Open(T value) {
        // The depth counts on past the last place, so that closing tags still pair up with the
        // opening ones.
        ++depth;
        values[Top()] = value;
        return true;
    }

    bool Close() {
        // A closing tag without an open one is refused, which makes the caller keep it as text.
        if (depth == 0) return false;
        --depth;
        return true;
    }

private:
    std::size_t Top() const { return std::min(depth, values.size() - 1); }

    std::array<T, 8> values{};
    std::size_t depth = 0;
};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view value) {
    if (value.starts_with('#')) return Color::FromHex(value);
    for (const auto& [name, color] : namedColors) {
        if (name == value) return color;
    }
    return std::nullopt;
}

// Sizes refer to the base size, not to the enclosing tag, so nested tags do not compound. With a
// base of 40, "120%" gives 48, "+8" gives 48 and "-25%" gives 40 - 10 = 30.
std::optional<float> ReadSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (value.starts_with('+')) value.remove_prefix(1);

    float size = 0;
    const char* const last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, size);
    // The number must use up the whole value: "40px" is refused.
    if (error != std::errc{} || end != last) return std::nullopt;
    if (percent) size = baseSize * size / 100;
    if (relative) size += baseSize;
    // The range check also turns away infinity and NaN, which std::from_chars can read.
    return size > 0 && size <= largestSize ? std::optional(size) : std::nullopt;
}

class TagReader {
public:
    explicit TagReader(float baseSize) : baseSize(baseSize), size(baseSize) {}

    /// Applies and removes the tag that the text starts with, if it starts with a good one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // Looking no further than the longest tag keeps a text full of lone "<" signs from being
        // scanned to its end each time. The limit counts both brackets.
        const std::size_t end = text.substr(0, longestTag).find('>');
        // On failure the text is left untouched, so the "<" is then taken as an ordinary character
        // and the rest is parsed on from there.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, size.Current(), bold.Current(), color.Current()};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") return bold.Open(true);
        if (tag == "/b") return bold.Close();
        if (tag == "/color") return color.Close();
        if (tag == "/size") return size.Close();

        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") {
            const auto read = ReadColor(value);
            // The optional is passed on whole, because an empty one on this stack means the
            // label's own colour.
            return read && color.Open(read);
        }
        if (name == "size") {
            const auto read = ReadSize(value, baseSize);
            return read && size.Open(*read);
        }
        return false;
    }

    float baseSize;
    OpenTags<float> size;
    OpenTags<bool> bold{false};
    OpenTags<std::optional<Color>> color{std::nullopt};
};

}  // namespace

void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& out) {
    out.clear();
    TagReader tags(size);
    while (!text.empty()) {
        // Each turn removes either a tag or a character, at least one byte, so the loop ends on
        // malformed input too.
        if (!tags.TakeTag(text)) out.push_back(tags.Style(TakeCharacter(text)));
    }
}

void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& out) {
    out.clear();
    while (!text.empty()) out.push_back({.code = TakeCharacter(text), .size = size});
}

}  // namespace engine
