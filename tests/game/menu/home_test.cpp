/*
 * Exercises the home screen through taps, drags and restarts: settings that outlive a run, the
 * language wheel, the daily gift, swiping between pages and the fit of controls on several screen
 * shapes. These tests launch the whole game at a given level and wait for movement to finish
 * before they measure positions. The last test builds a year picker by hand on a bare canvas,
 * since that component also drives the language wheel.
 */
#include <gmock/gmock.h>

#include "engine/ui/build.h"
#include "engine/ui/snap_scroller.h"
#include "framework/ui/audio/audio_manager.h"
#include "game/screens/home/pagination_toggle.h"
#include "game/screens/home/scrolling_language.h"
#include "game/screens/home/switcher_ui.h"
#include "tests/game/menu/menu_test.h"

namespace {

using Utilities::Components::AudioManager;

using Home = MenuTest;

TEST_F(Home, SoundSwitchedOffIsStillOffAfterARestart) {
    LaunchAtLevel(3);
    // Sound is switched once and music twice, so they end up different. A restart that mixed up
    // the two settings, or lost them, would show.
    Press({"OpenSettings", "SoundSwitch", "MusicSwitch", "MusicSwitch", "SettingsClose"});
    EXPECT_FALSE(AudioManager::Instance()->EnabledSFX());

    Restart();
    // A plain launch sets no level, so the switches have to show what the previous run stored.
    Launch();
    Press({"OpenSettings"});
    EXPECT_FALSE(AudioManager::Instance()->EnabledSFX());
    EXPECT_TRUE(AudioManager::Instance()->EnabledMusic());
    EXPECT_EQ(On<SwitcherUI>("SoundSwitch").stateText->Text(), "OFF");
    EXPECT_EQ(On<SwitcherUI>("MusicSwitch").stateText->Text(), "ON");
}

TEST_F(Home, TheLanguagePickerRestsOnEnglishHoweverItIsDragged) {
    LaunchAtLevel(3);
    Press({"OpenSettings"});
    // The middle is measured once and used for both the drag and the final check, so the dialog
    // must have come to rest first.
    finger.Wait(0.5);
    const SnapScroller& wheel = *The<ScrollingLanguage>().yearsVerticalScroller;
    const Vec2 middle = wheel.scrollView->Rect().ScreenArea().Centre();
    finger.Drag(middle, middle + Vec2(0, 120));
    // After the finger lets go, the wheel needs time to glide back until English is within one
    // unit of the middle.
    finger.Wait(2);
    EXPECT_EQ(wheel.FocusedText(), "English");
    EXPECT_NEAR(On<Rectangle>("English").ScreenArea().Centre().y, middle.y, 1);
}

TEST_F(Home, TheDailyGiftClosesByEitherButtonAndGrantsNothing) {
    LaunchAtLevel(3);
    // Opening the gift a second time shows that the first way of closing it left the button
    // usable.
    Press({"OpenGift", "DailyGiftClose", "OpenGift", "DailyGiftClaim"});
    EXPECT_TRUE(finger.CanTap("OpenGift"));
    EXPECT_EQ(UserData::Gold() + UserData::Gem(), 0);
}

TEST_F(Home, ASwipeTurnsThePageAndTheTabBarFollows) {
    LaunchAtLevel(3);
    // Dragging 360 units to the left brings in the page on the right, whose hero card then takes
    // taps.
    finger.Drag({450, 500}, {90, 500});
    finger.Wait(1);
    EXPECT_TRUE(finger.CanTap("Card_HERO_1"));

    const auto& open = On<PaginationToggle>("TabHeroes");
    // Three signs must agree: the indicator sits at the open tab, that tab's icon is raised and
    // the icon of the tab left behind is back at height 0.
    EXPECT_NEAR(open.indicatorTF->Position().x, open.Position().x, 0.01);
    EXPECT_GT(open.iconTF->LocalPosition().y, 0);
    EXPECT_NEAR(On<PaginationToggle>("TabHome").iconTF->LocalPosition().y, 0, 0.01);
}

TEST_F(Home, EveryControlFitsAFingerAndEveryTextItsPlaceOnEveryShapeOfScreen) {
    // Seven digits give the gold labels a long number to fit.
    UserData::SetGold(9'999'999);
    // The shapes are 9:16, a narrower 3:7 and a wider 3:4, so both crowded widths and short
    // heights are covered.
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
        // The size has to be set before the restart, so that the screens are laid out for it from
        // the beginning.
        settings.size = size;
        Restart();
        LaunchAtLevel(6);
        // The order matters, because a control must be reachable from wherever the step before it
        // left the menu; a dialog is closed before the next one opens.
        for (const std::string_view step :
             {"OpenSettings", "SettingsClose", "OpenGift", "DailyGiftClose", "OpenMap", "MapBack",
              "TabUnits", "Card_ARCHER_3", "Card_MELEE_4", "TabHeroes", "Card_HERO_1"}) {
            SCOPED_TRACE(fmt::format("after {} at {}x{}", step, size.x, size.y));
            Press({step});
            finger.Wait(0.7);
            EXPECT_THAT(Playtest::OverflowingLabels(), testing::IsEmpty());
            for (const Playtest::VisibleControl& control : Playtest::VisibleControls()) {
                // The touch area is what counts, not the drawn picture, and its shorter side
                // decides: 100 by 30 is judged as 30.
                const Vec2 touch = control.object->Get<Visual>().TouchArea().Size();
                EXPECT_GE(std::min(touch.x, touch.y), fingerSize) << control.name;
            }
        }
    }
}

using YearPicker = EngineTest;

TEST_F(YearPicker, ListsEveryYearUpToThisOneAndGlidesToTheOneTyped) {
    Canvas& canvas = CreateCanvas("Picker");
    auto& picker = canvas.Object().Add<ScrollingLanguage>();
    ScrollView& view = AddScrollView(canvas, "Years", Place::Centred({400, 600}));
    // The picker finds its parts through these fields, so they are all filled in before the years
    // are built. The template needs a child label for the year's text.
    picker.yearsScrollingPanel = view.content->Object();
    picker.yearsVerticalScroller = view.Object().Add<SnapScroller>();
    picker.yearsVerticalScroller->scrollView = view;
    picker.inputFieldYears = AddInputField(canvas, "Typed", Place::TopBand(130));
    picker.dateText = AddLabel(canvas, "Picked", Place::BottomBand(130), {});
    picker.yearsButtonTemplate = SceneObject::CreateTemplate("Year");
    AddLabel(Rectangle::Of(*picker.yearsButtonTemplate), "Text", Place::Fill(), {});
    // -1 is not a valid index, so a listener that was never called cannot pass for one that
    // reported the first year.
    int focus = -1;
    picker.AddFocusChangedListener([&focus](int index) { focus = index; });

    picker.InitializeYears();
    EXPECT_EQ(picker.YearsButtons().front()->Name(), "Year_1900");
    EXPECT_EQ(picker.YearsButtons().back()->Name(), "Year_2026");

    // The second text is not a number, so the picker must stay on the year chosen before it.
    for (const std::string_view typed : {"1984", "soon"}) {
        picker.inputFieldYears->SetText(typed);
        picker.SetDate();
        host->Run(3);
        EXPECT_EQ(picker.dateText->Text(), "1984");
    }
    picker.YearsScrollDown();
    host->Run(1);
    // The list starts at 1900, which puts 1984 at index 84; one scroll down moves the focus to 85.
    EXPECT_EQ(focus, 85);
}

}  // namespace
