#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_style.h"

inline namespace engine {

class Font;

/// A visible letter in its place.
struct PlacedGlyph {
    unsigned glyph = 0;
    Vec2 origin{0};  ///< On the baseline, from the bottom left of the box.
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Sets a text into a box: wraps, shrinks and aligns it. Needs no graphics device, and reuses its
/// memory from one text to the next.
class TextLayout {
public:
    /// How much thicker each side of a bold stroke is, in ems.
    static constexpr float boldWeight = 0.018f;

    /// The size a text takes unshrunk, wrapped at `width` if its format wraps.
    static Vec2 Measure(std::string_view text, const TextFormat& format, float width = 1e6f);

    /// Does nothing when nothing differs from the last call.
    void Set(std::string_view newText, const TextFormat& newFormat, Vec2 newBox);

    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    Typeface GetTypeface() const { return format.typeface; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    /// The width of the longest line by the height of all lines.
    Vec2 Size() const { return size; }

    /// The share of its size that the text was shrunk to.
    float Scale() const { return scale; }

    /// False when the text overflows its box even at its smallest.
    bool Fits() const;

    /// Where a next letter would go: on the last line, half way up its capitals.
    Vec2 End() const { return end; }

private:
    struct Letter {
        unsigned glyph;
        float kerning;  ///< Towards the letter before, unless this one starts a line.
        float advance;
    };
    struct Line {
        std::size_t first;
        std::size_t limit;
        float width;
        float largestSize;
    };

    void Shape(Font& font);
    void Shrink();
    void BreakLines(float newScale);
    Line TakeLine(std::size_t& next, float width);
    float HeightOf(const Line& line) const;
    void Place(const Font& font);
    float PlaceLine(const Line& line, Vec2 pen);

    std::string text;
    TextFormat format;
    Vec2 box{-1};

    std::vector<StyledCharacter> characters;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};
    Vec2 end{0};
    float scale = 1;
    bool splitWord = false;
};

}  // namespace engine
