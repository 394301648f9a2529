/*
 * Checks conversion between values and text, with results that don't depend on the device's
 * language. Parsing comes in two forms: ParseIfValid returns nothing for unfit text, and Parse
 * throws.
 */
#include "engine/base/text.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

TEST(Text, FloatsShowSevenDigitsAndReadBack) {
    struct Case {
        float value;
        std::string_view text;
    };
    // From 1e7 on, seven digits can't show the whole number and the exponent form takes over.
    // Negative zero loses its sign.
    for (auto [value, text] :
         {Case{0.3f, "0.3"}, Case{12, "12"}, Case{-0.0f, "0"}, Case{1.0f / 3, "0.3333333"},
          Case{1234567, "1234567"}, Case{1e7f, "1E+07"}, Case{0.00001f, "1E-05"},
          Case{-std::numeric_limits<float>::infinity(), "-Infinity"}}) {
        EXPECT_EQ(ToText(value), text);
        // Seven digits don't always restore the exact float, so the comparison allows a tiny
        // difference.
        EXPECT_FLOAT_EQ(Parse<float>(text), value);
    }
}

TEST(Text, FixedFormRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        std::string_view text;
    };
    // The halves here are exact in binary, so they are true ties; rounding to even would turn 2.5
    // into 2. -0.4 must not become "-0".
    for (auto [value, decimals, text] :
         {Case{0.5, 0, "1"}, Case{2.5, 0, "3"}, Case{-2.5, 0, "-3"}, Case{-0.4, 0, "0"},
          Case{0.125, 2, "0.13"}, Case{7, 1, "7.0"}}) {
        EXPECT_EQ(ToFixedText(value, decimals), text);
    }
}

TEST(Text, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", true), "True a True");
    // The number after D is a minimum of digits, which neither shortens 125 nor counts the minus
    // sign.
    EXPECT_EQ(Format("{0:D2}H {1:D2}MIN {2:D3}", 3, 125, -7), "03H 125MIN -007");
    EXPECT_EQ(Format("{{{0:F1}}} {1}", 2, 0.3f), "{2.0} 0.3");
    // Inserted text is not searched for placeholders.
    EXPECT_EQ(Format("{0}", std::string("{1}")), "{1}");
}

TEST(Text, FormatRefusesBrokenPatterns) {
    for (const char* pattern : {"{1}", "{-1}", "{}", "{0", "0}", "{0:Q2}", "{0:D999999999}"}) {
        // With one argument given, {1} is already out of range.
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(Text, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseIfValid<int>(" +12\r\n"), 12);
    EXPECT_EQ(ParseIfValid<std::int64_t>("-2147483649"), -2147483649LL);
    EXPECT_EQ(ParseIfValid<bool>(" tRUE "), true);
    EXPECT_EQ(ParseIfValid<bool>("1"), std::nullopt);
    // White space is allowed around a number but not inside it, and 2147483648 is one more than an
    // int can hold.
    for (const char* text : {"", "+", "+-1", "1.0", "12a", "1 2", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseIfValid<int>(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "inf", "1e39", "."}) {
        EXPECT_EQ(ParseIfValid<float>(text), std::nullopt) << text;
    }
    EXPECT_THROW(Parse<int>("many"), Error);
}

TEST(Text, SplitKeepsOrDropsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Split(";a;;b;", ";"), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ";"), Pieces{""});
    // The separators are a set of single characters, so "\r\n" splits twice and leaves an empty
    // piece to drop.
    EXPECT_EQ(Split("a\r\nb \n", " \r\n", EmptyPieces::Drop), (Pieces{"a", "b"}));
}

TEST(Text, ReplacementsAreNotSearchedAgain) {
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    // An empty search text changes nothing.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
