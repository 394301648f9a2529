/*
 * Checks helpers for reusing list items, sizing images, reading rectangle corners and changing
 * letter case. The image test is one chain: each sizing call changes the rectangle, and the corner
 * and centre checks rely on the size the last call left.
 */
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/component_extension.h"
#include "framework/core/extensions/image_extension.h"
#include "framework/core/extensions/misc_extension.h"
#include "framework/core/extensions/transform_extension.h"
#include "tests/support/engine_test.h"

using namespace Zentha::Common;

namespace {

struct Tile : Component {};

using Extensions = EngineTest;

TEST_F(Extensions, ObtainPrefersASwitchedOffItemAndOtherwiseCopiesTheFirst) {
    SceneObject& parent = SceneObject::Create();
    std::vector<Ref<Tile>> tiles;
    // An empty list has no first item to copy.
    EXPECT_THROW(ComponentExtension::Obtain(tiles, &parent), Error);

    tiles.emplace_back(SceneObject::Create("Tile").Add<Tile>());
    EXPECT_EQ(ComponentExtension::Obtain(tiles, &parent).Object().Name(), "Tile_2");
    ComponentExtension::Free(tiles);
    // Free switched both tiles off, so the first is handed out again, still switched off: the
    // caller has to activate it.
    EXPECT_EQ(&ComponentExtension::Obtain(tiles, &parent), tiles[0].Get());
    EXPECT_FALSE(tiles[0]->IsRunning());
    // The reused tile was created outside the parent, so Obtain also moved it there. The search
    // counts it although it is not running.
    EXPECT_EQ(ComponentExtension::FindComponentsInChildren<Tile>(parent).size(), 2u);
}

TEST_F(Extensions, OnlyTheGamesSetActiveReportsAMissingComponent) {
    ComponentExtension::SetActive(nullptr, true);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    Utilities::Common::ComponentExtension::SetActive(nullptr, true);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(Extensions, ImagesAreSizedFromTheirPictures) {
    Image& image = SceneObject::Create().Add<Image>();
    EXPECT_EQ(ComponentExtension::SketchByWidth(image, 7), Vec2(7, 7));

    image.picture = Picture::CreateTarget(100, 50);
    EXPECT_EQ(ComponentExtension::SketchByWidth(image, 200), Vec2(200, 100));
    EXPECT_EQ(ComponentExtension::SketchByHeight(image, 25), Vec2(50, 25));
    // Each axis is capped by itself: 100 becomes 80 while 50 stays, so the proportions are not
    // kept.
    EXPECT_EQ(ComponentExtension::SetNativeSize(image, {80, 80}), Vec2(80, 50));
    // With the flag set, the asked width of 200 stops at the picture's own 100 by 50.
    EXPECT_EQ(ComponentExtension::SketchByWidth(image, 200, true), Vec2(100, 50));

    image.Rect().SetPivot({0, 1});
    image.Rect().SetAnchoredPosition({10, 20});
    // The pivot is the top left corner at (10, 20), so the bottom lies at 20 - 50 = -30 and the
    // centre at (10 + 50, 20 - 25).
    EXPECT_EQ(TransformExtension::BotLeft(image.Rect()), Vec2(10, -30));
    EXPECT_EQ(TransformExtension::Bounds(image.Rect()).Centre(), Vec3(60, -5, 0));
}

TEST(LetterCase, SentencesAndWordsGetTheirCapitals) {
    EXPECT_EQ(MiscExtension::ToSentenceCase("hELLO THERE.  a.b. c"), "Hello there.  A.b. C");
    // A hyphen starts a new word but an apostrophe does not. HP, all in capitals, is kept, while
    // the mixed kING is lowered after its first letter.
    EXPECT_EQ(MiscExtension::ToCapitalizeEachWord("the kING's HP-bar"), "The King's HP-Bar");
}

TEST(LetterCase, AFullStopRightAfterAnotherStartsNoSentence) {
    struct Case {
        const char* text;
        const char* sentences;
    };
    // In "a. . b" the second stop stands where the next sentence's first letter would, so b stays
    // small. "end. " has nothing left to capitalise after its stop.
    for (auto [text, sentences] :
         {Case{". . x", ". . x"}, Case{"a. . b", "A. . b"},
          Case{"HELLO.  WORLD. again", "Hello.  World. Again"}, Case{"end. ", "End. "}}) {
        EXPECT_EQ(MiscExtension::ToSentenceCase(text), sentences) << text;
    }
}

}  // namespace
