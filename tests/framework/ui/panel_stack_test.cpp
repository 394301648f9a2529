/*
 * Tests the stack of panels on the main panel: pushing, popping, locking, nesting and the back
 * button. The fixture makes three inactive panels and records in news what the main panel
 * announces, "+" for a shown child and "-" for a hidden one. Transitions take frames, so most
 * tests act, call Settle and then compare the active panels, the stack and the news. SlowPanel
 * stretches each transition to 0.3 seconds, which lets a test step in halfway.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/ui/build.h"
#include "engine/ui/widget_group.h"
#include "framework/ui/panels/transition_fx.h"
#include "framework/ui/tutorial/main_panel.h"
#include "tests/framework/ui/guide_scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Zentha::Pattern::UI::PanelController;

class SlowPanel : public PanelController {
    Routine IE_ShowFX() override { co_await Seconds(0.3f); }
    Routine IE_HideFX() override { co_await Seconds(0.3f); }
};

class PanelStackTest : public GuideScene {
protected:
    PanelStackTest() {
        const auto note = [this](const char* what) {
            return [=, this](PanelController* panel) {
                news.push_back(what + panel->Object().Name());
            };
        };
        main->onAnyChildShow.Add(note("+"));
        main->onAnyChildHide.Add(note("-"));
    }

    void Settle() { host->Step(5); }

    // Names come in the fixed order A, B, C and not in stack order, so the tests check the order
    // separately through PanelOrder or TopPanel.
    std::string Shown() const {
        std::string names;
        for (const PanelController* panel : {a, b, c}) {
            if (panel->Object().IsActive()) names += panel->Object().Name();
        }
        return names;
    }

    // Leaves all three shown with C on top, and clears the news so that a test sees just what its
    // own action caused.
    void StackAll() {
        for (PanelController* panel : {a, b, c}) main->PushPanelToTop(panel);
        Settle();
        news.clear();
    }

    PanelController* a = AddPanel("A");
    PanelController* b = AddPanel("B");
    PanelController* c = AddPanel("C");
    std::vector<std::string> news;
};

TEST_F(PanelStackTest, APushShowsTheNewPanelAtOnceOrAfterTheOldOneHasGone) {
    main->PushPanel(a, false);
    Settle();
    main->PushPanel(b, false, true, true);
    EXPECT_EQ(main->TopPanel(), b);
    EXPECT_THAT(news, ElementsAre("+A", "+B"));
    Settle();

    main->PushPanel(c, false, true, false);
    // The last argument is false, so C waits until B has gone and B is still on top here. In the
    // push before, with true, the new panel was on top at once.
    EXPECT_EQ(main->TopPanel(), b);
    Settle();
    // The notice that a replaced panel has gone comes after the one for its successor.
    EXPECT_THAT(news, ElementsAre("+A", "+B", "-A", "+C", "-B"));
    EXPECT_EQ(main->StackCount(), 1);
    EXPECT_EQ(Shown(), "C");
}

TEST_F(PanelStackTest, APanelKeptInTheStackComesBackEvenRightAfterItWasCovered) {
    for (const int frames : {5, 0}) {
        main->PushPanel(a, false);
        Settle();
        main->PushPanel(b, true);
        // Index counts down from the top, starting at 0, while PanelOrder counts up from the
        // bottom, starting at 1.
        EXPECT_EQ(a->Index(), 1);
        EXPECT_EQ(b->PanelOrder(), 2);
        // With 0 frames the pop comes before A's hiding has had a frame to run, and A must still
        // end up shown.
        host->Step(frames);
        main->PopPanel();
        Settle();
        EXPECT_EQ(Shown(), "A");
        EXPECT_TRUE(a->IsShowing());
    }
}

TEST_F(PanelStackTest, BulkPopsStopWhereTheySay) {
    struct Case {
        std::function<void()> pop;
        const char* shown;
        const char* told;
    };
    // Each call is announced once, however many panels it pops: clearing the stack tells of A
    // alone. PopTillNoPanel(b) removes B too, while PopTillPanel(b) stops above it and leaves it
    // shown, and the notice names B in both cases.
    for (const auto& [pop, shown, told] : {
             Case{[this] { main->PopAllPanels(); }, "", "-A"},
             Case{[this] { main->PopTillOneLeft(); }, "A", "-B"},
             Case{[this] { main->PopTillNoPanel(b); }, "A", "-B"},
             Case{[this] { main->PopTillPanel(b); }, "AB", "-B"},
             Case{[this] { main->PopTillPanel(c); }, "ABC", "-C"},
         }) {
        StackAll();
        pop();
        Settle();
        EXPECT_EQ(Shown(), shown);
        EXPECT_THAT(news, ElementsAre(told));
        main->PopAllPanels();
        Settle();
    }
}

TEST_F(PanelStackTest, LockedPanelsSurviveEveryPopInTheirOrder) {
    StackAll();
    a->Lock(true);
    c->Lock(true);
    EXPECT_TRUE(main->IsBusy());
    // The top panel is locked, so the pop does nothing and is not announced.
    main->PopPanel();
    EXPECT_THAT(news, IsEmpty());

    main->PopAllThenPush(b);
    Settle();
    EXPECT_EQ(Shown(), "ABC");
    // Only B was free to go. A and C close up to places 1 and 2 without changing their order, and
    // B returns above them.
    EXPECT_EQ(a->PanelOrder(), 1);
    EXPECT_EQ(c->PanelOrder(), 2);
    EXPECT_EQ(main->TopPanel(), b);
}

TEST_F(PanelStackTest, BackClosesTheDeepestPanelAndAParentTakesItsChildrenWithIt) {
    main->PushPanel(a, false);
    // B and C go onto A's own stack, not the main panel's, yet the main panel hears of them and
    // Back reaches them.
    a->PushPanelToTop(b);
    a->PushPanelToTop(c);
    Settle();
    EXPECT_EQ(&main->GetHighestPanel(), c);
    main->Back();
    Settle();
    EXPECT_EQ(Shown(), "AB");

    a->PushPanelToTop(c);
    Settle();
    main->PopPanel();
    // C, the top child, is gone within the call, while A and B take some frames more.
    EXPECT_EQ(Shown(), "AB");
    Settle();
    EXPECT_EQ(Shown(), "");
    // The pop of the parent is announced as "-A" alone, with nothing for the children that went
    // with it.
    EXPECT_THAT(news, ElementsAre("+A", "+B", "+C", "-C", "+C", "-A"));
}

TEST_F(PanelStackTest, ATemplateIsCopiedOnceUnlessItIsForOneUse) {
    const Ref<PanelController> original = SceneObject::CreateTemplate("T").Add<PanelController>();
    Ref<PanelController> field = original;
    const auto pushAndPop = [&] {
        // The field is passed by reference. For a panel that is not for one use, the push stores
        // the live copy in it, so the next push finds that copy and makes no second one.
        const Ref<PanelController> live = main->PushPanel(field, false);
        EXPECT_TRUE(live->IsActiveAndEnabled());
        Settle();
        main->PopPanel();
        host->Run(0.2);
        return live;
    };
    original->useOnce = true;
    // The copy is destroyed after the pop, and the field still refers to the template, ready for a
    // fresh copy.
    EXPECT_TRUE(pushAndPop().IsExpired());
    EXPECT_EQ(field, original);

    original->useOnce = false;
    const Ref<PanelController> first = pushAndPop();
    ASSERT_TRUE(first);
    EXPECT_EQ(pushAndPop(), first);
}

TEST_F(PanelStackTest, AnEffectLocksThePanelAndEndsQuietlyIfThePanelIsDestroyed) {
    PanelController* slow = AddPanel<SlowPanel>("Slow");
    slow->enableFXTransition = true;
    main->PushPanel(slow, false);
    host->Run(0.2);
    // 0.2 seconds is inside the 0.3 second show effect, and 0.4 is after it.
    EXPECT_FALSE(slow->GetCanvasGroup().usable);
    host->Run(0.2);
    EXPECT_TRUE(slow->GetCanvasGroup().usable);

    main->PushPanel(a, true);
    // The push of A has started the hide effect, so the panel is destroyed while that is running.
    // It must also leave the stack, where it was kept under A.
    slow->Object().DestroyNow();
    host->Run(0.5);
    EXPECT_EQ(main->StackCount(), 1);
}

TEST_F(PanelStackTest, TheBackButtonLiesJustUnderTheTopPanelAndAHeldKeyPopsEveryFrame) {
    const SceneObject& button = main->mBtnGlobalBack->Object();
    StackAll();
    EXPECT_EQ(button.OrderInParent(), c->Object().OrderInParent() - 1);
    finger.Tap("Back");
    Settle();
    EXPECT_EQ(button.OrderInParent(), b->Object().OrderInParent() - 1);

    // The key is never released, so it is still down in the second frame. B and A are popped in
    // one frame each, which empties the stack.
    InputFeed::PressKey(Key::Back);
    host->Step(2);
    EXPECT_EQ(main->StackCount(), 0);
    Settle();
    EXPECT_FALSE(button.IsActive());
}

TEST_F(PanelStackTest, SlidesStartAndEndJustOffTheScreen) {
    const Rectangle& rect = a->Object().Get<Rectangle>();
    main->PushPanel(a, false);
    // The offset of 10 moves the middle position but not the ends. The canvas is 1080 units wide,
    // so its edges are 540 from the centre and 590 lies beyond them.
    const Zentha::Pattern::UI::TransitionFX fx(*a, {10, 0});
    fx.TransitLeftToMid(0.1f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -590);
    host->Run(0.2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 10);
    fx.TransitMidToRight(0.1f);
    host->Run(0.2);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 590);
}

TEST_F(PanelStackTest, APanelThatReturnsToTheTopInMidHideIsShownOnceThatHasEnded) {
    PanelController* slow = AddPanel<SlowPanel>("Slow");
    slow->enableFXTransition = true;
    main->PushPanel(slow, false);
    for (const bool covered : {false, true}) {
        host->Run(1);
        // In the first round the panel is popped and pushed again, in the second covered and
        // uncovered. Either way it returns 0.1 seconds into its 0.3 second hide, and that hide
        // must not switch it off for good when it ends.
        covered ? main->PushPanel(a, true) : main->PopPanel();
        host->Run(0.1);
        covered ? main->PopPanel() : main->PushPanel(slow, false);
        host->Run(1);
        EXPECT_EQ(main->StackCount(), 1);
        EXPECT_TRUE(slow->IsShowing() && slow->Object().IsActive()) << covered;
    }
}

TEST_F(PanelStackTest, APanelPushedAgainWhileAPopStillHidesItEndsShown) {
    PanelController* slow = AddPanel<SlowPanel>("Slow");
    slow->enableFXTransition = true;
    struct Case {
        const char* way;
        std::function<void()> popThenPush;
    };
    for (const auto& [way, popThenPush] : {
             Case{"all popped, then pushed", [&] { main->PopAllThenPush(slow); }},
             Case{"popped till one is left, then pushed to the top a frame later",
                  [&] {
                      main->PopTillOneLeft();
                      host->Step();
                      main->PushPanelToTop(slow);
                  }},
             Case{"popped, then pushed on the panel under it",
                  [&] {
                      main->PopPanel();
                      a->PushPanelToTop(slow);
                  }},
         }) {
        main->PushPanelToTop(a);
        main->PushPanelToTop(slow);
        host->Run(1);
        popThenPush();
        host->Run(1);
        // Asks the panel's own parent, because the third way moves it from the main panel's stack
        // to A's.
        EXPECT_EQ(slow->mParentPanel->TopPanel(), slow) << way;
        EXPECT_TRUE(slow->IsShowing() && slow->Object().IsActive()) << way;
        // Empties the stack and lets the slow hide finish, so that the next way starts afresh.
        main->PopAllPanels();
        host->Run(1);
    }
}

}  // namespace
