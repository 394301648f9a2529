#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/ui/tutorial/holed_layer_mask.h"
#include "framework/ui/tutorial/tutorial.h"
#include "framework/ui/tutorial/tutorial_events.h"

namespace Zentha::Demo {

/// Holds a scene's tutorials, and the focus overlay and input blocker that their scripts drive.
class DemoTutorialManager : public Component {
public:
    Ref<Components::HoledLayerMask> focusHole;
    Ref<Image> inputBlocker;  ///< Covers the screen.

    /// Forgets all tutorials, switches the overlay and the blocker off and listens to the bus.
    virtual void Init();

    virtual void TriggerTutorial(int id) = 0;

    void BlockInput(bool value);

protected:
    void OnDestroy() override;

    virtual Routine IEProcessChainTutorials() = 0;
    virtual void OnFinishedTutorial(const FinishedTutorialEvent& event);
    virtual void OnTriggerTutorial(const TriggerTutorialEvent& event) { TriggerTutorial(event.id); }
    virtual void HideTooltipTutorials();
    virtual void ShowTooltipTutorials();

    /// Whether a tutorial of that id is queued or listed.
    bool Holds(int id) const;

    std::deque<Ref<DemoChainTutorial>> chainTutorials;  ///< The first is the running one.
    std::vector<std::shared_ptr<DemoTooltipTutorial>> tooltipTutorials;
    bool processingChainTutorials = false;
};

/// A manager for scenes in which no tutorial may run.
class DemoBattleTutorialManager : public DemoTutorialManager {
public:
    void TriggerTutorial(int /*id*/) override {}

protected:
    Routine IEProcessChainTutorials() override { co_return; }
};

}  // namespace Zentha::Demo
