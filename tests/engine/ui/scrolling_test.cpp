/*
 * Drives scroll views, a pager and a snapping picker with a simulated finger, and checks where
 * their content comes to rest and which events are heard. A gesture is a press, moves and a lift;
 * how long the finger rests before lifting decides between a plain drag and a fling. Waiting
 * afterwards gives glides, springs and page turns the time to finish. Distances of the finger are
 * in pixels, content positions in canvas units of half a pixel.
 */
#include <string>

#include "engine/ui/snap_scroller.h"
#include "tests/engine/ui/interface_test.h"

namespace {

using testing::ElementsAre;

// Stops the game clock for each test, so whatever moves here has to run on unscaled time.
class Scrolling : public InterfaceTest {
protected:
    // Everything here must work while the game is paused.
    Scrolling() { Clock::SetScale(0); }

    /// A drag that rests before it lets go, and so does not fling.
    void Pull(Vec2 by) {
        finger.Press(middle);
        finger.MoveTo(middle + by, 0.3);
        finger.Wait(0.5);
        finger.Lift();
    }

    // The pages are numbered in the order they are added, so starting at 1 shows Home, with a
    // neighbour on either side.
    Pager& AddThreePages() {
        Pager& pager = AddPager(canvas, "Pager", Place::Fill());
        for (const char* name : {"Shop", "Home", "Heroes"}) AddRectangle(*pager.content, name, {});
        pager.startPage = 1;
        return pager;
    }
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndDoesNotClick) {
    ScrollView& view = AddScrollView(canvas, "List", Place::Fill(), 6000);
    Button& button = AddCountedButton(*view.content, Place::Fill());
    // The finger strays by 5 pixels, the length of (3, 4), which is still too little to become a
    // drag.
    finger.Drag(middle, middle + Vec2(3, 4));
    EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";

    Pull({40, 200});
    finger.Wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    // 200 pixels upwards are 400 units. The 40 pixels sideways leave no trace, since the list
    // moves only vertically.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 400, 25));
}

TEST_F(Scrolling, AFlingGlidesOnUntilItIsTouched) {
    ScrollView& view = AddScrollView(canvas, "List", Place::Fill(), 20000);
    finger.Drag(middle, middle + Vec2(0, 200), 0.1);
    finger.Wait(0.2);
    finger.TapAt(middle);
    const float caught = view.content->AnchoredPosition().y;
    // The drag itself accounts for 400 units at most, so anything past 700 must come from the
    // glide.
    EXPECT_GT(caught, 700);
    finger.Wait(1);
    EXPECT_EQ(view.content->AnchoredPosition().y, caught);
}

TEST_F(Scrolling, LosingFocusEndsADragAndTheContentSpringsBack) {
    // The first list is shorter than the 1920 units of its view and has nothing to scroll, yet it
    // must give way and spring back like the long one.
    for (const float height : {500.0f, 6000.0f}) {
        ScrollView& view = AddScrollView(canvas, "List", Place::Fill(), height);
        finger.Press(middle);
        finger.MoveTo(middle - Vec2(0, 300), 0.2);
        EXPECT_LT(view.content->AnchoredPosition().y, -50);
        // Going to the background takes the place of the lift, which never comes.
        finger.Background();
        finger.Foreground();
        finger.Wait(1.5);
        EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 0)) << height;
    }
}

TEST_F(Scrolling, CodeTheBarTheWheelAndTheContentStayInStep) {
    ScrollView& view = AddScrollView(canvas, "List", Place::Fill(), 3920);
    ScrollBar& bar = AddScrollBar(view);
    float heard = -1;
    view.scrolled.Add([&](Vec2 position) { heard = position.y; });

    // The content overhangs its view by 3920 - 1920 = 2000 units, and position 1 is the top. So
    // 0.25 lies (1 - 0.25) * 2000 = 1500 units down, and both the listener and the bar know it
    // without a step.
    view.SetVerticalPosition(0.25f);
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 1500));
    EXPECT_FLOAT_EQ(heard, 0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);

    finger.TapAt({536, 955});
    EXPECT_EQ(heard, 1);

    // Moving the content directly goes round the view, so the bar catches up only with the next
    // step.
    view.content->SetAnchoredPosition({0, 1000});
    host->Step();
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);

    InputFeed::Turn(1);
    finger.Wait(1);
    EXPECT_GT(bar.Value(), 0.55f);
}

TEST_F(Scrolling, APagerTurnsOnALongPullOrAFlickAndOtherwiseReturns) {
    Pager& pager = AddThreePages();
    std::vector<std::string> heard;
    pager.moveStarted.Add([&] { heard.emplace_back("start"); });
    pager.pageChanged.Add([&](int page) { heard.push_back("to " + std::to_string(page)); });
    pager.moveEnded.Add([&](int page) { heard.push_back("at " + std::to_string(page)); });

    // The short pull falls back to page 1, the first long one turns to page 2, and the second
    // finds no page beyond it. A move that changes nothing still reports its start and its end,
    // but no page change.
    for (const float pull : {-60, -220, -220}) {
        Pull({pull, 0});
        finger.Wait(1);
    }
    // At 80 pixels this is far shorter than the long pulls; its speed is what turns the page.
    finger.Drag(middle, middle + Vec2(80, 0), 0.08);
    finger.Wait(1);
    EXPECT_THAT(heard, ElementsAre("start", "at 1", "start", "to 2", "at 2", "start", "at 2",
                                   "start", "to 1", "at 1"));
    EXPECT_THAT(canvas.Object().FindChild("Home")->Position(), IsAt(middle.x, middle.y));
}

TEST_F(Scrolling, TabsAndPagesFollowEachOtherAndAListTakesOnlyItsOwnWay) {
    Pager& pager = AddThreePages();
    ScrollView& list =
        AddScrollView(*canvas.Object().FindChild("Home"), "List", Place::Fill(), 6000);
    auto& group = canvas.Object().Add<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (const Vec2 anchor : {Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight}) {
        tabs.push_back(
            &AddControl<Toggle>(canvas, "Tab", Place::Against(anchor, {0, 0}, Vec2(200))));
        tabs.back()->SetGroup(&group);
        pager.AddTab(*tabs.back());
    }

    // The main direction of a pull decides who takes it: the list scrolls on this one and the tab
    // stays, while the sideways one below turns the page.
    Pull({30, 200});
    EXPECT_LT(list.VerticalPosition(), 1);
    EXPECT_EQ(group.Chosen(), tabs[1]);
    Pull({220, 30});
    EXPECT_EQ(group.Chosen(), tabs[0]);
    finger.Tap(*tabs[2]);
    EXPECT_EQ(pager.CurrentPage(), 2);
}

TEST_F(Scrolling, APickerSettlesWithAnEntryInTheMiddle) {
    auto& picker = canvas.Object().Add<SnapScroller>();
    picker.scrollView = AddScrollView(canvas, "Years", Place::Centred({600, 650}));
    // The test steps the picker itself, in the tween phase of each frame. The first step comes
    // before there are entries and must cope with an empty list.
    Engine::Current().During(Phase::Tweens, [&picker] { picker.Step(); });
    host->Step();
    EXPECT_EQ(picker.FocusedText(), "");
    for (int year = 1900; year < 1910; ++year) {
        AddLabel(*picker.scrollView->content, std::to_string(year), {}, std::to_string(year));
    }

    Pull({0, 150});
    finger.Wait(1);
    EXPECT_EQ(picker.FocusedText(), "1902");
    EXPECT_THAT(canvas.Object().FindChild("1902")->Position(), IsAt(middle.x, middle.y));

    // An index far past the ten entries is held to the last one, 1909, from which one step up
    // leads to 1908.
    picker.SnapTo(500);
    picker.ScrollUp();
    finger.Wait(1);
    EXPECT_EQ(picker.FocusedText(), "1908");
}

}  // namespace
