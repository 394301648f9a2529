/*
 * Lays out short texts and checks wrapping, shrinking, alignment, kerning and the distance field
 * of a glyph. Expected sizes come from TextLayout::Measure rather than from fixed numbers, so the
 * layouts are compared with one another and do not depend on exact font metrics. The fixture's
 * format is shared: a test that changes it also changes what later WidthOf calls measure.
 */
#include "engine/render/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/font.h"
#include "tests/support/engine_test.h"

namespace {

class TextSetting : public EngineTest {
protected:
    float WidthOf(std::string_view text) const { return TextLayout::Measure(text, format).x; }

    // shrinkTo is the smallest scale allowed, so 1 rules out shrinking unless a test lowers it.
    TextFormat format{.size = 50, .shrinkTo = 1};
    TextLayout layout;
};

TEST_F(TextSetting, WrapsAtBlanksAndSplitsOnlyAWordThatCannotFit) {
    const float width = WidthOf("mine gold");
    struct Case {
        std::string_view text;
        int lines;
        bool fits;
    };
    // The box is exactly as wide as "mine gold". Trailing blanks must therefore not count, while
    // two more blanks between the words push gold down. A word that has to be split makes Fits
    // false, even though its lines stay within the width.
    for (const auto& [text, lines, fits] :
         {Case{"", 0, true}, Case{"mine gold", 1, true}, Case{"mine gold    ", 1, true},
          Case{"mine gold mine", 2, true}, Case{"mine   gold", 2, true}, Case{"a\n\nb", 3, true},
          Case{"mine <size=150%>gold", 2, true}, Case{"minegoldmine", 2, false}}) {
        layout.Set(text, format, {width, 500});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.Fits(), fits) << text;
        EXPECT_LE(layout.Size().x, width + 0.1f) << text;
    }

    layout.Set("abc", format, {1, 500});
    EXPECT_EQ(layout.Glyphs().size(), 3u) << "a box narrower than a letter loses none";
}

TEST_F(TextSetting, ASizeTagScalesTheLettersAndTheirLine) {
    const Vec2 plain = TextLayout::Measure("Gold", format);
    const Vec2 doubled = TextLayout::Measure("<size=200%>Gold", format);
    EXPECT_NEAR(doubled.x, 2 * plain.x, 0.01f);
    EXPECT_NEAR(doubled.y, 2 * plain.y, 0.01f);
}

TEST_F(TextSetting, ShrinksNoMoreThanItMustNorBelowItsLimit) {
    const float width = WidthOf("Victory");
    format.shrinkTo = 0.5f;
    // The box is room times the natural width. At 0.8 the text shrinks to 0.8, at 2 it is not
    // enlarged, and at 0.2 it stops at the limit of 0.5 and does not fit.
    for (const auto& [room, scale] : {std::pair(2.0f, 1.0f), {0.8f, 0.8f}, {0.2f, 0.5f}}) {
        layout.Set("Victory", format, {width * room, 500});
        EXPECT_NEAR(layout.Scale(), scale, 0.01f) << room;
        EXPECT_EQ(layout.Fits(), room >= 0.5f) << room;
    }
}

TEST_F(TextSetting, AlignsInItsBox) {
    const Vec2 box(400, 300);
    const Vec2 spare = box - TextLayout::Measure("Hi", format);
    const auto originOf = [&](TextAlign align) {
        format.align = align;
        layout.Set("Hi", format, box);
        return layout.Glyphs().front().origin;
    };
    EXPECT_EQ(originOf(TextAlign::TopLeft).x, 0);
    // Between these two corners the origin moves by the spare width and the spare height, so one
    // distance checks both axes.
    const Vec2 across = originOf(TextAlign::TopRight) - originOf(TextAlign::BottomLeft);
    EXPECT_LT(glm::distance(across, spare), 0.01f);
    const float capitals = Font::Of(format.typeface).CapitalHeight() * format.size;
    // Centring goes by the capitals: their middle lies at 300 / 2 = 150, and the origin half a
    // capital height below.
    EXPECT_NEAR(originOf(TextAlign::Centre).y + capitals / 2, box.y / 2, 0.01f);
}

TEST_F(TextSetting, BothTypefacesAreKerned) {
    for (const Typeface typeface : {Typeface::Display, Typeface::Body}) {
        format.typeface = typeface;
        EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
        EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.5f);
    }
}

TEST_F(TextSetting, TheFieldOfAnOIsInsideOnlyOnItsRing) {
    Font& font = Font::Of(Typeface::Body);
    const auto field = DistanceField::Of(font.Outline(font.GlyphOf(U'O').index));
    std::string runs;
    for (int x = 0; x < field.width; ++x) {
        // Walks along the middle row and notes changes of side, so the ring reads as outside,
        // stroke, hole, stroke, outside.
        const char side = field.texels[field.height / 2 * field.width + x] > 127 ? '#' : '.';
        if (!runs.ends_with(side)) runs += side;
    }
    EXPECT_EQ(runs, ".#.#.");
}

TEST(FontFile, ADamagedOneIsNamed) {
    EXPECT_THAT([] { Font("fonts/torn.ttf", {1, 2, 3}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("fonts/torn.ttf")));
}

}  // namespace
