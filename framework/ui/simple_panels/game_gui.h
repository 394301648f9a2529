#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/simple_panels/panel_controller.h"

/// An application's stack of panels, which it knows by their objects' names. It survives scene
/// loads, and shows its default panel a frame after it starts.
class GameGui : public Dud::Core::UI::PanelStack {
public:
    using Panel = Dud::Core::UI::PanelController;

    /// The one created last.
    static inline Ref<GameGui> instance;

    std::vector<Ref<Panel>> panels;
    Ref<Panel> defaultPanel;
    Ref<Panel> lastPanel;  ///< What was current before the last push by name.

    /// Null when no panel has exactly that name.
    Panel* GetPanel(std::string_view panelName) const;

    using PanelStack::PopPanel;
    using PanelStack::pushPanel;
    virtual void pushPanel(std::string_view panelName);
    virtual void PopPanel(std::string_view panelName) { PopPanel(Ref(GetPanel(panelName))); }

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(ShowDefaultPanel()); }

    Routine ShowDefaultPanel();
};
