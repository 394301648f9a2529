#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

inline namespace engine {

enum class Typeface {
    Display,  ///< Heavy: titles, buttons and numbers.
    Body,     ///< Rounded: sentences.
};

/// Where text sits in its box.
enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// What decides where the letters of a text go.
struct TextFormat {
    Typeface typeface = Typeface::Display;
    float size = 48;  ///< The em, in the units of the box.
    TextAlign align = TextAlign::Centre;
    bool wrap = true;       ///< Breaks lines at blanks to stay inside the box's width.
    float shrinkTo = 0.5f;  ///< The smallest share of its size that text takes to fit; 1 for never.
    float lineSpacing = 1;
    bool tags = true;  ///< Reads colour, bold and size tags.

    bool operator==(const TextFormat&) const = default;
};

/// What is drawn behind the letters. Lengths are shares of the text's size.
struct TextEffects {
    float outline = 0;  ///< 0.08 is a bold cartoon outline; 0.14 is the most.
    Color outlineColor = Colors::Black;
    Vec2 shadow{0};  ///< The shadow's offset, such as {0, -0.06f}; none at zero.
    Color shadowColor = Colors::Black.WithAlpha(0.5f);
};

}  // namespace engine
