/*
 * Feeds markup to ParseRichText at a base size of 50 and checks the styled characters that come
 * out. Shown reduces them to their code points, for the cases where it matters what is left as
 * text.
 */
#include "engine/render/text/rich_text.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/render/text/utf8.h"

namespace {

std::vector<StyledCharacter> Parse(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, 50, characters);
    return characters;
}

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const StyledCharacter& character : Parse(text)) shown += character.code;
    return shown;
}

TEST(RichText, TagsStyleWhatFollowsWhetherOrNotTheyAreClosed) {
    struct Case {
        std::string_view text;
        StyledCharacter last;
    };
    // Relative sizes count from the base of 50, not from the enclosing tag: 50% inside 200% gives
    // 25, and +8 inside 30 gives 58. A closing tag returns to the enclosing style, as to 30 after
    // 70.
    for (const auto& [text, last] : {
             Case{"<b>x", {U'x', 50, true}},
             Case{"<b>a</b>x", {U'x', 50}},
             Case{"<size=120%><color=red>x</color>", {U'x', 60, false, Colors::Red}},
             Case{"<size=200%><size=50%>x", {U'x', 25}},
             Case{"<size=30><size=+8>x", {U'x', 58}},
             Case{"<size=30><size=70>a</size>x", {U'x', 30}},
             Case{"<color=#00FF00><color=\"blue\">a</color>x", {U'x', 50, false, Colors::Green}},
         }) {
        EXPECT_EQ(Parse(text).back(), last) << text;
    }
}

TEST(RichText, AMalformedTagShowsAsText) {
    // A closing tag with nothing open is text too, and so is a size that leaves nothing to draw:
    // -60 would give 50 - 60 = -10.
    for (const std::string text :
         {"<", "a < b > c", "<b", "<>", "</b>", "<i>x", "<color=>", "<color=mauve>", "<color=#12>",
          "<size=>", "<size=big>", "<size=0>", "<size=-60>", "<size=nan>", "<size=1e30>"}) {
        EXPECT_EQ(Shown(text), std::u32string(text.begin(), text.end())) << text;
    }
    EXPECT_EQ(Shown("<<b>x"), U"<x");
}

TEST(RichText, BrokenUtf8GivesReplacementsAndLosesNoNeighbour) {
    EXPECT_EQ(Shown("é€😀"), U"é€😀");
    // A whole broken sequence yields one replacement, be it a lone continuation byte, a cut
    // sequence, an overlong form, a surrogate or a value above U+10FFFF.
    for (const std::string broken :
         {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Shown("x" + broken + "y"), U"x\uFFFDy");
    }
}

TEST(RichText, AnyJumbleOfTagsGivesUsableSizes) {
    constexpr std::array pieces{"<",  ">", "<b>", "</b>", "<size=",  "</size>",  "<size=300%>", "%",
                                "-9", "#", "x",   "\xE2", "<color=", "</color>", "<color=red>"};
    // The fixed seed repeats the same jumbles on each run.
    RandomStream random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 80; ++i) text += pieces[random.Int(0, pieces.size())];
        const auto characters = Parse(text);
        ASSERT_LE(characters.size(), CountCharacters(text));
        for (const StyledCharacter& character : characters) ASSERT_GT(character.size, 0) << text;
    }
}

}  // namespace
