#pragma once

#include "engine/ui/widget_group.h"
#include "framework/ui/simple_panels/panel_stack.h"

namespace Dud::Core::UI {

/// A panel that appears and vanishes at once, and a stack of panels of its own. Its object carries
/// a `WidgetGroup`, whose alpha is 0 while it is hidden.
class PanelController : public PanelStack {
public:
    Ref<PanelStack> parentStack;  ///< The stack that last pushed it.

    WidgetGroup& panel() const;
    bool isShowing() const { return alpha() > 0 && Object().IsActive(); }

    float alpha() const { return panel().alpha; }
    void SetAlpha(float value) { panel().alpha = value; }
    bool blocksRaycasts() const { return panel().takesPresses; }
    void SetBlocksRaycasts(bool value) { panel().takesPresses = value; }

    /// False when it is hidden already, or on its way there.
    virtual bool CanHide() const { return alpha() != 0; }

    /// Each callback runs once, unless there is nothing to do: then neither does.
    virtual void show(Callback onStart = {}, Callback onFinish = {});
    virtual void hide(Callback onStart = {}, Callback onFinish = {});

protected:
    virtual void panelWillShow() {}
    virtual void panelDidShow() {}
    virtual void panelWillHide() {}
    virtual void panelDidHide() {}

private:
    mutable Ref<WidgetGroup> group;
};

}  // namespace Dud::Core::UI
