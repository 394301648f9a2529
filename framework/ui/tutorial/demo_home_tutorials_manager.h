#pragma once

#include <memory>

#include "framework/ui/tutorial/demo_tutorial_manager.h"

namespace Zentha::Demo {

/// Runs the tutorials of the `TutorialRegistry`. Each scene that has tutorials carries its own.
class DemoHomeTutorialsManager : public DemoTutorialManager {
public:
    static Ref<DemoHomeTutorialsManager> Instance() { return instance; }

    /// Queues a chain tutorial or lists a tooltip. An unknown or held id changes nothing.
    void TriggerTutorial(int id) override;

    /// The one last triggered, even if it is still queued; null before the first.
    ITutorial* Tutorial() const;

    /// Raises the step counter of `Tutorial`, whether or not its script is waiting for that.
    void CompleteCurrentStep();

protected:
    void OnCreate() override;
    Routine IEProcessChainTutorials() override;

private:
    void Queue(Ref<DemoChainTutorial> chain, int id);
    void List(std::shared_ptr<DemoTooltipTutorial> tooltip, int id);

    static inline Ref<DemoHomeTutorialsManager> instance;

    // At most one of the two is set.
    Ref<DemoChainTutorial> latestChain;
    std::shared_ptr<DemoTooltipTutorial> latestTooltip;
};

/// For controls to be bound to, so that pressing them completes a tutorial's step.
class TutorailStepWorker : public Component {
public:
    void CompleteStep();
};

}  // namespace Zentha::Demo
