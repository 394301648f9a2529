/*
 * Exercises panels that are shown and hidden directly, through a stack, through a GUI that finds
 * them by name, or as a popup. The fixture makes a panel in one of four kinds, so the same
 * expectations run with no animation, a fade and a sideways slide. Requests often come while an
 * earlier transition is still running. The tests then let time pass and check that the end state
 * and the callbacks are the same as for requests made one after another.
 */
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/ui/build.h"
#include "framework/ui/simple_panels/game_gui.h"
#include "framework/ui/simple_panels/popup_panel.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Dud::Core::UI;

enum class Kind { Plain, Unanimated, Fading, Crossing };
constexpr Kind allKinds[] = {Kind::Plain, Kind::Unanimated, Kind::Fading, Kind::Crossing};

class SimplePanels : public EngineTest {
protected:
    // The object is switched off and its group made transparent before the panel is added, so the
    // panel starts out hidden. The group has to come first for the panel to find it at that point.
    template <class T>
    T& Hidden(std::string name = "Panel") {
        SceneObject& object = AddRectangle(canvas, std::move(name), Place::Fill()).Object();
        object.SetActive(false);
        object.Add<WidgetGroup>().alpha = 0;
        return object.Add<T>();
    }

    PanelController& Make(Kind kind) {
        if (kind == Kind::Plain) return Hidden<PanelController>();
        // An Unanimated panel is of the animated type with both animation fields left unset, which
        // is a case of its own beside the plain controller.
        auto& panel = Hidden<AnimatedPanel>();
        if (kind == Kind::Fading) {
            panel.showAnimation = panel.Object().Add<FadeInAnimation>();
            panel.hideAnimation = panel.Object().Add<FadeOutAnimation>();
        } else if (kind == Kind::Crossing) {
            panel.showAnimation = panel.Object().Add<CrossInAnimation>();
            panel.hideAnimation = panel.Object().Add<CrossOutAnimation>();
        }
        return panel;
    }

    // The position is part of the check because a crossing panel slides in from the side. One
    // stopped halfway could be opaque and still be out of place.
    static bool IsFullyShown(const PanelController& panel) {
        return panel.isShowing() && panel.alpha() == 1 && panel.blocksRaycasts() &&
               panel.Object().Get<Rectangle>().AnchoredPosition().x == 0;
    }

    Canvas& canvas = CreateCanvas("Canvas");
};

TEST_F(SimplePanels, PushesAndPopsCompleteOnceWhateverThePanelAndHoweverFastTheyCome) {
    for (Kind kind : allKinds) {
        // With 0 frames the pushes and the pop come with no frame between them, so the count and
        // the current panel have to change within the call and not when a transition ends.
        for (int frames : {0, 5, 30}) {
            SCOPED_TRACE(fmt::format("kind {}, {} frames apart", static_cast<int>(kind), frames));
            auto& stack = SceneObject::Create().Add<PanelStack>();
            PanelController &lower = Make(kind), &upper = Make(kind);
            stack.pushPanel(lower);
            host->Step(frames);
            stack.pushPanel(upper);
            host->Step(frames);
            EXPECT_EQ(stack.count(), 2);
            EXPECT_EQ(stack.currentPanel(), &upper);
            stack.PopPanel();
            host->Run(1);
            EXPECT_EQ(stack.count(), 1);
            EXPECT_TRUE(IsFullyShown(lower));
            EXPECT_FALSE(upper.Object().IsActive());
        }
    }
}

TEST_F(SimplePanels, EachCallbackRunsOnceAlsoWhenTheShowIsCutShort) {
    for (Kind kind : allKinds) {
        for (int frames : {3, 30}) {
            std::string calls;
            PanelController& panel = Make(kind);
            panel.show([&] { calls += 'a'; }, [&] { calls += 'b'; });
            host->Step(frames);
            panel.hide([&] { calls += 'c'; }, [&] { calls += 'd'; });
            // The callbacks hold a reference to the local string, so the hide must finish before
            // the loop's body ends.
            host->Run(1);
            // The show's second callback has to come before the hide's first, even when the hide
            // arrives after 3 frames and cuts the show short.
            EXPECT_EQ(calls, "abcd") << static_cast<int>(kind) << " after " << frames;
        }
    }
}

TEST_F(SimplePanels, AnimationsTakeTheirTimeWhileTheGameIsPaused) {
    Clock::SetScale(0);
    PanelController &fading = Make(Kind::Fading), &crossing = Make(Kind::Crossing);
    fading.show();
    crossing.show();
    host->Run(0.1);
    // With the clock's scale at 0, movement within 0.1 seconds proves that the animations run on
    // unscaled time. The crossing panel comes from the right, and a fading one takes no presses
    // until it is done.
    EXPECT_THAT(fading.alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_GT(crossing.Object().Get<Rectangle>().AnchoredPosition().x, 0);
    EXPECT_FALSE(fading.blocksRaycasts());
    host->Run(0.2);
    EXPECT_TRUE(IsFullyShown(fading) && IsFullyShown(crossing));
}

TEST_F(SimplePanels, AFailingHookIsLoggedAndThePanelShowsAllTheSame) {
    struct Faulty : AnimatedPanel {
        void panelWillShow() override { throw Error("no data"); }
    };
    auto& panel = Hidden<Faulty>();
    panel.show();
    EXPECT_TRUE(log.Contains("PanelWillShow Failed no data\n "));
    // No frame is run after show(), since a panel without animations is fully shown when the call
    // returns.
    EXPECT_TRUE(IsFullyShown(panel));
}

TEST_F(SimplePanels, TheGuiShowsItsDefaultAndPopsThroughANamedPanel) {
    auto& gui = SceneObject::Create().Add<GameGui>();
    for (const char* name : {"Home", "Shop", "Item"})
        gui.panels.push_back(Hidden<AnimatedPanel>(name));
    gui.defaultPanel = gui.panels[0];
    // The default panel is put on the stack during these frames, not by the assignment above.
    host->Step(3);
    for (const char* name : {"Shop", "shop", "Item"}) gui.pushPanel(name);
    // Home, Shop and Item make three, so the push of "shop" adds nothing.
    EXPECT_EQ(gui.count(), 3);
    gui.PopPanel("Shop");
    // Popping Shop takes Item, which lies above it, as well, and leaves the default panel.
    EXPECT_EQ(gui.count(), 1);
    EXPECT_TRUE(gui.panels[0]->isShowing());
    EXPECT_FALSE(gui.panels[2]->isShowing());
}

TEST_F(SimplePanels, APopupStartsHiddenAndStacksItself) {
    for (const bool fades : {false, true}) {
        auto& popup = AddRectangle(canvas, "Popup", Place::Fill()).Object();
        popup.Add<WidgetGroup>();
        auto& panel = popup.Add<PopupPanel>();
        if (fades) {
            panel.showAnimation = popup.Add<FadeInAnimation>();
            panel.hideAnimation = popup.Add<FadeOutAnimation>();
        }
        // The first round hides a popup that was never shown, the second one that is on the stack.
        // The count must be 1 both times, so hiding takes the popup off again.
        for (int round = 0; round < 2; ++round) {
            panel.hidePopup();
            host->Run(0.5);
            EXPECT_FALSE(panel.isShowing() || panel.blocksRaycasts());
            panel.showPopup();
            host->Run(0.5);
            EXPECT_TRUE(IsFullyShown(panel));
            EXPECT_EQ(panel.count(), 1);
        }
    }
}

}  // namespace
