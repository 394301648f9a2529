/*
 * Checks how the manager runs chain tutorials one after another, alongside tooltips. The fixture
 * puts its own tutorials in the registry under ids 0, 1 and 2; the tests trigger ids, step the
 * host and read the counters and call log those tutorials keep. A chain waits until its Step goes
 * above 0, so a test decides when the next one gets its turn.
 */
#include <memory>
#include <string>

#include "framework/ui/tutorial/tutorial_registry.h"
#include "tests/framework/ui/guide_scene.h"

namespace {

using namespace Zentha::Demo;
using Zentha::Common::EventDispatcher;

/// Ends at its first step.
struct OneStep : DemoChainTutorial {
    Routine IEProcess() override {
        ++runs;
        co_await Until([this] { return Step > 0; });
        Stop(true);
    }
    void OnAnyPanelShow(Zentha::Pattern::UI::PanelController*) override { ++panelsSeen; }

    int runs = 0;
    int panelsSeen = 0;
};

struct Tip : DemoTooltipTutorial {
    using DemoTooltipTutorial::DemoTooltipTutorial;
    void Show() override { calls += "show "; }
    void Hide() override { calls += "hide "; }

    std::string calls;
};

class TutorialManagerTest : public GuideScene {
protected:
    TutorialManagerTest() {
        registry.chains[0] = [this](SceneObject&) { return first; };
        registry.chains[2] = [this](SceneObject&) { return second; };
        // A lookup builds a new Tip and puts it in tip, so a changed pointer shows that the
        // registry was asked again.
        registry.tooltips[1] = [this] { return tip = std::make_shared<Tip>(1); };
    }

    TutorialRegistry& registry = TutorialRegistry::Current();
    Ref<OneStep> first = SceneObject::Create().Add<OneStep>();
    Ref<OneStep> second = SceneObject::Create().Add<OneStep>();
    std::shared_ptr<Tip> tip;
};

TEST_F(TutorialManagerTest, ChainsRunOneAtATimeWithTooltipsHiddenAndStepsGoToTheLatest) {
    for (const int id : {1, 0, 2, 0}) manager->TriggerTutorial(id);
    // The step goes to chain 2, the latest triggered, though it has not run yet. With its Step
    // already above 0, it ends as soon as its turn comes.
    manager->CompleteCurrentStep();
    host->Step(3);
    EXPECT_EQ(first->Step, 0);
    EXPECT_EQ(second->runs, 0);
    EXPECT_EQ(tip->calls, "hide ");

    ++first->Step;
    host->Step(5);
    EXPECT_EQ(first->runs, 1);
    EXPECT_TRUE(second->isStopped);
    EXPECT_EQ(tip->calls, "hide show ");
}

TEST_F(TutorialManagerTest, ATriggerThatFindsNoTutorialLeavesTheRunningOneItsSteps) {
    EventDispatcher::Raise(TriggerTutorialEvent(0));
    second->Object().DestroyNow();
    manager->TriggerTutorial(7);
    manager->TriggerTutorial(2);
    registry.isPlayed = [] { return true; };
    manager->TriggerTutorial(1);

    // Id 2's object is gone, id 7 has no entry and id 1 counts as played, so chain 0 must still
    // receive the step.
    manager->Object().Add<TutorailStepWorker>().CompleteStep();
    host->Step();
    EXPECT_TRUE(first->isStopped);
}

TEST_F(TutorialManagerTest, AChainWaitsForALockedPanelEvenWhilePaused) {
    auto* panel = AddPanel("Locked");
    main->PushPanel(panel, false);
    panel->Lock(true);
    // Scaled time stands still here, so the wait for the lock must not depend on it.
    Clock::SetScale(0);
    manager->TriggerTutorial(0);
    host->Step(3);
    EXPECT_EQ(first->runs, 0);
    panel->Lock(false);
    host->Step();
    EXPECT_EQ(first->runs, 1);
}

TEST_F(TutorialManagerTest, ATutorialListensOnceAndADestroyedOneLeavesNothingBehind) {
    manager->TriggerTutorial(0);
    manager->TriggerTutorial(2);
    host->Step();
    main->PushPanel(AddPanel("Panel"), false);
    EXPECT_EQ(first->panelsSeen, 1);

    first->Object().DestroyNow();
    EXPECT_EQ(main->onAnyChildShow.ListenerCount(), 1);
    host->Step(2);
    EXPECT_EQ(second->runs, 1);
}

TEST_F(TutorialManagerTest, OnlyAFinishedTooltipIsRecordedAndMakesRoomForANewOne) {
    registry.recordFinished = [](int id) { EventDispatcher::Raise(FinishedTutorialEvent(id)); };
    manager->TriggerTutorial(1);
    const std::shared_ptr<Tip> listed = tip;
    // Stopping unfinished keeps the same Tip listed; stopping finished raises the event, and the
    // next trigger builds another.
    for (const bool finished : {false, true}) {
        listed->Stop(finished);
        manager->TriggerTutorial(1);
        EXPECT_EQ(tip != listed, finished);
    }
}

}  // namespace
