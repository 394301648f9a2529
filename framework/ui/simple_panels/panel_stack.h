#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// The simpler of the two panel stacks: its panels show and hide by their alpha, with no routines.
namespace Dud::Core::UI {

class PanelController;

/// May be empty.
using Callback = std::function<void()>;

/// A stack of panels. Pushing a missing panel, or popping one that is not there, does nothing.
class PanelStack : public Component {
public:
    /// The top, or null.
    PanelController* currentPanel() const;
    int count() const { return static_cast<int>(panelStack.size()); }

    /// Hides the current panel, which stays in the stack under the new one.
    virtual void pushPanel(Ref<PanelController> panel);

    /// Leaves the current panel shown.
    virtual void pushPanelOnTop(Ref<PanelController> panel);

    // Each pop shows the panel that it uncovers.

    virtual void PopPanel();

    /// Pops all but the lowest panel.
    virtual void PopToTop();

    /// Pops that panel and all above it.
    virtual void PopPanel(Ref<PanelController> panel);

private:
    Ref<PanelController> TakeTop();
    void HideThen(const Ref<PanelController>& panel, const Callback& continuation);
    void ShowCurrent() const;

    std::vector<Ref<PanelController>> panelStack;
};

}  // namespace Dud::Core::UI
