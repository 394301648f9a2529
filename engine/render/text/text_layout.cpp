/*
 * Turns a text into placed glyphs within a box. Set runs the stages in order: shaping makes one
 * letter for each character, line breaking groups them at a given scale, shrinking repeats the
 * breaking to find a scale that fits, and placing walks the lines to give the glyphs their
 * positions. Shaped letters are kept unscaled, so trying another scale needs no font. Characters
 * and letters share their indices, and lines refer to both by index, so all three must come from
 * the same call.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>

#include "engine/render/text/font.h"

inline namespace engine {
namespace {

constexpr float lineHeightInEms = 1.15f;
constexpr int shrinkSearchSteps = 6;

/// Forgives the rounding of a box that was sized from a measurement.
constexpr float slack = 0.01f;

bool IsBlank(char32_t code) { return code <= U' '; }

/// From the left and from the top: 0, a half or 1.
Vec2 SharesOf(TextAlign align) {
    // Relies on the order of TextAlign, three to a row from the top: Right is 5, which gives
    // column 2 and row 1, so the shares are 1 and a half.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, float width) {
    TextFormat unshrunk = format;
    // At 1 there is nothing to shrink to, so the box height of 0 has no effect on the result.
    unshrunk.shrinkTo = 1;
    TextLayout layout;
    layout.Set(text, unshrunk, {width, 0});
    return layout.Size();
}

void TextLayout::Set(std::string_view newText, const TextFormat& newFormat, Vec2 newBox) {
    if (newBox == box && newFormat == format && newText == text) return;
    Font& font = Font::Of(newFormat.typeface);
    text = newText;
    format = newFormat;
    box = newBox;

    Shape(font);
    BreakLines(1);
    if (!Fits() && format.shrinkTo < 1) Shrink();
    Place(font);
}

bool TextLayout::Fits() const {
    // The leading above the first line and below the last may hang out of the box.
    const float leading = lines.empty() ? 0 : (lineHeightInEms - 0.9f) * format.size * scale;
    // A split word counts as not fitting even if the lines stay inside the box, which makes Set
    // try a smaller scale that keeps words whole.
    return !splitWord && size.x <= box.x + slack && size.y - leading <= box.y + slack;
}

void TextLayout::Shape(Font& font) {
    (format.tags ? ParseRichText : ParsePlainText)(text, format.size, characters);
    letters.clear();
    for (const StyledCharacter& character : characters) {
        const Font::Glyph glyph = font.GlyphOf(IsBlank(character.code) ? U' ' : character.code);
        const float kerning = letters.empty() ? 0 : font.Kerning(letters.back().glyph, glyph.index);
        // A bold letter grows on both sides, so it needs twice the weight in extra advance.
        const float advance = glyph.advance + (character.bold ? 2 * boldWeight : 0);
        letters.push_back({glyph.index, kerning * character.size, advance * character.size});
    }
}

void TextLayout::Shrink() {
    // The lower bound is taken as fitting without a test, so the text may still overflow at the
    // end. Keeping it above 0 matters because BreakLines divides by the scale.
    float fitting = std::max(format.shrinkTo, 0.01f);
    float overflowing = 1;
    for (int step = 0; step < shrinkSearchSteps; ++step) {
        // Halves the interval each time: from 0.5 to 1 it tries 0.75 first, then 0.875 if that
        // fitted or 0.625 if not.
        BreakLines((fitting + overflowing) / 2);
        (Fits() ? fitting : overflowing) = scale;
    }
    // The last scale tried may have overflowed, so the lines are broken again at the best one
    // found.
    BreakLines(fitting);
}

void TextLayout::BreakLines(float newScale) {
    scale = newScale;
    splitWord = false;
    size = Vec2(0);
    lines.clear();
    // Letters are unscaled, so the box is scaled up instead: at scale 0.5 a box of 100 offers
    // about 200.
    const float width = format.wrap && box.x > 0 ? (box.x + slack) / scale : INFINITY;
    for (std::size_t next = 0; next < characters.size();) {
        const Line& line = lines.emplace_back(TakeLine(next, width));
        size = {std::max(size.x, line.width * scale), size.y + HeightOf(line)};
    }
}

// Needs at least one character left, and moves next past what the line used. With advances of 10
// and a width of 35, "ab cd" overflows at "c" with the pen at 40. The line goes back to "ab", 20
// wide, and next points to "c".
TextLayout::Line TextLayout::TakeLine(std::size_t& next, float width) {
    Line line{next, next, 0, characters[next].size};
    std::optional<Line> toLastWord;
    std::size_t wordStart = next;
    float pen = 0;
    for (; next < characters.size(); ++next) {
        const StyledCharacter& character = characters[next];
        if (character.code == U'\n') {
            ++next;
            break;
        }
        pen += letters[next].advance + (next > line.first ? letters[next].kerning : 0);
        if (IsBlank(character.code)) {
            // The line grows with visible letters alone, so blanks at its end do not count towards
            // its width or upset its alignment.
            if (line.limit > line.first) toLastWord = line;
            wordStart = next + 1;
            continue;
        }
        // A line takes at least one visible letter, however narrow the box; otherwise breaking
        // would not advance.
        if (pen > width && line.limit > line.first) {
            if (toLastWord) next = wordStart;
            splitWord = splitWord || !toLastWord;
            return toLastWord.value_or(line);
        }
        line = {line.first, next + 1, pen, std::max(line.largestSize, character.size)};
    }
    return line;
}

float TextLayout::HeightOf(const Line& line) const {
    return line.largestSize * scale * lineHeightInEms * format.lineSpacing;
}

void TextLayout::Place(const Font& font) {
    glyphs.clear();
    const Vec2 shares = SharesOf(format.align);
    float top = box.y - (box.y - size.y) * shares.y;
    // Holds for a text without lines; otherwise the loop overwrites it.
    end = {box.x * shares.x, top + format.size * (shares.y - 0.5f)};
    for (const Line& line : lines) {
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        end.y = top - HeightOf(line) / 2;
        const float baseline = end.y - font.CapitalHeight() * line.largestSize * scale / 2;
        end.x = PlaceLine(line, {(box.x - line.width * scale) * shares.x, baseline});
        top -= HeightOf(line);
    }
    // Blanks after the last visible letter belong to no line, yet they must still move the end.
    for (std::size_t i = lines.empty() ? 0 : lines.back().limit; i < letters.size(); ++i) {
        end.x += letters[i].advance * scale;
    }
}

float TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    for (std::size_t i = line.first; i < line.limit; ++i) {
        const StyledCharacter& character = characters[i];
        // Kerning is left out at the start of a line, as in TakeLine, so that the measured width
        // matches.
        if (i > line.first) pen.x += letters[i].kerning * scale;
        if (!IsBlank(character.code)) {
            glyphs.push_back(
                {letters[i].glyph, pen, character.size * scale, character.bold, character.color});
        }
        pen.x += letters[i].advance * scale;
    }
    return pen.x;
}

}  // namespace engine
