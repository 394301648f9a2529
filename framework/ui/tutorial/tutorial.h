#pragma once

#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/scene/component.h"

namespace Zentha::Pattern::UI {
class PanelController;
}

namespace Zentha::Demo {

class MainPanel;

enum class TutorialType { Chain, Tooltip };

/// What every tutorial has. Once started, it hears of the main panel's panels, if there is one.
class ITutorial {
public:
    virtual ~ITutorial() { StopListening(); }

    int id;
    int Step = 0;  ///< Raised by one for each step that the player completes.
    bool isStarted = false;
    bool isStopped = false;
    bool isWaiting = false;  ///< For something in the game rather than for the player.

    virtual TutorialType Type() const = 0;
    virtual void Start();
    virtual void Stop(bool finished) = 0;

protected:
    explicit ITutorial(int id) : id(id) {}
    ITutorial(const ITutorial&) = default;

    virtual void OnAnyPanelShow(Pattern::UI::PanelController* /*panel*/) {}
    virtual void OnAnyPanelHide(Pattern::UI::PanelController* /*panel*/) {}

    void StopListening();

private:
    struct Subscription {
        Ref<MainPanel> panel;
        ListenerId show{};
        ListenerId hide{};
    };

    Transient<Subscription> subscription;
};

/// A script of steps. Chain tutorials run one at a time, each until it stops itself.
class DemoChainTutorial : public Component, public ITutorial {
public:
    explicit DemoChainTutorial(int id = 0) : ITutorial(id) {}

    TutorialType Type() const final { return TutorialType::Chain; }

    /// One that did not finish keeps listening to the panels.
    void Stop(bool finished) override;

    /// The script. The manager runs it on its own object, after `Start`.
    virtual Routine IEProcess() { co_return; }

    static void PauseGame(bool value) { Clock::SetScale(value ? 0 : 1); }

protected:
    void OnStart() override { Start(); }
    void OnDestroy() override { StopListening(); }
};

/// A hint that stays until its own code stops it, and is hidden while a chain tutorial runs.
class DemoTooltipTutorial : public ITutorial {
public:
    explicit DemoTooltipTutorial(int id) : ITutorial(id) {}

    TutorialType Type() const final { return TutorialType::Tooltip; }

    /// A finished one is recorded through `TutorialRegistry::recordFinished`.
    void Stop(bool finished) override;

    virtual void Show() {}
    virtual void Hide() {}
};

}  // namespace Zentha::Demo
