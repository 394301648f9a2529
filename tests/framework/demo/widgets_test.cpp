/*
 * Tests the widgets scene and the key tutorial: a long list that recycles its rows, the alert in
 * its different forms, and a button that moves from step to step. RowsFillTheView does the
 * geometry for the list test, which drags through the entries and gathers the ones seen in a set.
 * The other tests tap and then compare the log, the answers or what can still be tapped.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/storage/preferences.h"
#include "framework/ui/key_tutorial/tutorial_button.h"
#include "framework/ui/lists/optimized_vertical_scroll_view.h"
#include "framework/ui/simple_panels/alert_panel.h"
#include "tests/framework/demo/demo_test.h"

namespace {

using Zentha::Components::OptimizedVerticalScrollView;
using DemoWidgets = DemoTest;
using DemoKeys = DemoTest;

/// The entries in view, checked to follow one another down the screen with no hole among them.
testing::AssertionResult RowsFillTheView(const OptimizedVerticalScrollView& list,
                                         std::set<int>& seen) {
    // Limited to the content, so that empty space beyond the list's ends does not count as a hole.
    const Area view =
        Overlap(list.scrollView->Viewport().ScreenArea(), list.content().ScreenArea());
    // The spacing in screen units, with 1 added as slack for rounding.
    const float gap = list.spacing * list.Object().WorldScale().y + 1;
    // Keyed by entry, which sorts the rows by index however the list has recycled them.
    std::map<int, Area> rows;
    for (const auto& row : list.GetListItem()) {
        const Area area = row->Rect().ScreenArea();
        if (row->IsRunning() && !IsEmpty(Overlap(area, view))) rows[row->Index()] = area;
    }
    float covered = view.max.y;
    // Walks down from the top of the view, with covered as the lowest edge reached. With a gap of
    // 11, a row ending at 705 may be followed by one starting at 695, but not at 690. A skipped
    // entry or a larger hole ends the walk, and covered then stays too high for the check below.
    // With no rows it never leaves the top.
    for (int next = rows.empty() ? 0 : rows.begin()->first; const auto& [entry, area] : rows) {
        if (entry != next++ || covered - area.max.y > gap) break;
        covered = area.min.y;
        seen.insert(entry);
    }
    if (covered - view.min.y <= gap) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "blank at " << list.scrollView->VerticalPosition();
}

TEST_F(DemoWidgets, TenThousandEntriesScrollFromEndToEndOnAFixedSetOfRowsWithNoneBlank) {
    Tap("Widgets");
    const auto& list = The<OptimizedVerticalScrollView>();
    const int objects = SceneObject::LiveCount();
    const Area view = list.scrollView->Viewport().ScreenArea();
    const auto heightAt = [&](float share) {
        return Vec2(view.Centre().x, Lerp(view.min.y, view.max.y, share));
    };

    std::set<int> seen;
    // Each stroke drags from 5% to 95% of the view's height, where 0 is the bottom, and checks the
    // rows on the way and after lifting. The limit of 3000 ends the test if the last entry is
    // never reached.
    for (int stroke = 0; stroke < 3000 && !seen.contains(9999); ++stroke) {
        finger->Press(heightAt(0.05f));
        for (const float share : {0.1f, 0.5f, 0.95f}) {
            finger->MoveTo(heightAt(share));
            ASSERT_TRUE(RowsFillTheView(list, seen));
        }
        finger->Lift();
        ASSERT_TRUE(RowsFillTheView(list, seen));
    }
    EXPECT_EQ(seen.size(), 10'000);

    for (const auto& [button, entry] : {std::pair{"Top", 0}, {"Go to 5000", 5000}, {"End", 9999}}) {
        // Forgets the entries seen so far, so that the wanted one must be in view after this
        // button.
        seen.clear();
        Tap(button);
        EXPECT_TRUE(RowsFillTheView(list, seen) && seen.contains(entry)) << button;
    }
    EXPECT_EQ(SceneObject::LiveCount(), objects);
    EXPECT_LT(list.GetListItem().size(), 16);
}

TEST_F(DemoWidgets, TheAlertCoversTheScreenUntilItIsAnswered) {
    Tap("Widgets");
    for (const char* answer : {"OK", "Cancel"}) {
        Tap("Ask");
        EXPECT_FALSE(finger->CanTap("Top"));
        Tap(answer);
    }
    EXPECT_THAT(log.Texts(LogLevel::Info),
                testing::ElementsAre("The answer: True", "The answer: False"));
}

TEST_F(DemoWidgets, EachFormOfAlertShowsItsOwnHeaderAndButtons) {
    using Dud::Core::UI::AlertPanel;
    using Playtest::ShowsText;
    Tap("Widgets");
    const AlertPanel& alert = *AlertPanel::instance;
    std::vector<bool> answers;
    const auto note = [&](bool ok) { answers.push_back(ok); };

    AlertPanel::ShowWithShop("Shop", "Buy it?", note);
    finger->Wait(0.5);
    EXPECT_TRUE(ShowsText("Shop") && ShowsText("YES") && ShowsText("NO"));
    // Tapped by the control's name, although the labels of this form read YES and NO.
    Tap("Cancel");

    AlertPanel::Show("Saved.", note, /*showCancelButton=*/false);
    finger->Wait(0.5);
    EXPECT_TRUE(ShowsText("Saved.") && alert.blocker->IsActive());
    EXPECT_FALSE(alert.headerSceneObject->IsActive() || finger->CanTap("Cancel"));
    // This form has a button of its own, so it is pressed through the panel's field; the blocker
    // must be gone without any further wait.
    finger->Tap(*alert.okButtonWithoutCancel);
    EXPECT_FALSE(alert.blocker->IsActive());
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(DemoKeys, OneButtonGoesThroughTheFourStepsAndIsThenDestroyed) {
    for (const char* start : {"Keys", "Start again", "Keys"}) {
        log.Clear();
        Tap(start);
        std::set<std::pair<float, float>> places;
        // Four steps are expected; the bound of 5 keeps a button that never goes away from looping
        // for ever.
        while (finger->CanTap("Step") && places.size() < 5) {
            const Vec2 place = Playtest::ControlNamed("Step")->area.Centre();
            // The insertion fails if the button appears in a place it has already been, so each
            // step has to move it.
            ASSERT_TRUE(places.emplace(place.x, place.y).second);
            Tap("Step");
        }
        EXPECT_THAT(log.Texts(LogLevel::Info),
                    testing::ElementsAre("test : 1", "test : 2", "test : 3", "test : 4"));
        EXPECT_THAT(log.Texts(LogLevel::Error), testing::ElementsAre("key start", "key done"));
        EXPECT_FALSE(SceneObject::FindAnywhere<TutorialButton>(Search::Everything));
    }
}

TEST_F(DemoKeys, OnlyAStoredOneCountsAsComplete) {
    // Only 1 hides the step; 2 and -1 show that other nonzero values do not count.
    for (const int stored : {1, 2, -1}) {
        Preferences::SetNumber("test", stored);
        Launch();
        Tap("Keys");
        EXPECT_EQ(finger->CanTap("Step"), stored != 1) << stored;
    }
}

}  // namespace
