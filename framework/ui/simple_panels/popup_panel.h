#pragma once

#include "framework/ui/simple_panels/animated_panel.h"

namespace Dud::Core::UI {

/// A panel that is its own stack. It starts hidden.
class PopupPanel : public AnimatedPanel {
public:
    virtual void showPopup() {
        pushPanelOnTop(this);
        SetAlpha(1);
        SetBlocksRaycasts(true);
    }

    virtual void hidePopup() {
        PopPanel();
        SetBlocksRaycasts(false);
    }

protected:
    void OnCreate() override {
        SetAlpha(0);
        SetBlocksRaycasts(false);
    }
};

}  // namespace Dud::Core::UI
