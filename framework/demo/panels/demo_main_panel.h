#pragma once

#include "framework/demo/panels/controls_hud.h"
#include "framework/demo/panels/sample_panels.h"
#include "framework/ui/tutorial/main_panel.h"

namespace Zentha::Demo {

/// The demonstration's main panel. Each of its five panels shows another way to push.
class DemoMainPanel : public MainPanel {
public:
    /// None when the scene's main panel is of another kind.
    static Ref<DemoMainPanel> Instance() { return MainPanel::Instance().As<DemoMainPanel>(); }

    Ref<ControlsHUD> mControlsHud;

    /// Each is in the scene, or a template.
    Ref<Panel1> mPanel1;
    Ref<Panel2> mPanel2;
    Ref<Panel3> mPanel3;
    Ref<Panel4> mPanel4;
    Ref<Panel5> mPanel5;

    Ref<Panel1> GetPanel1() const { return GetCachedPanel(mPanel1); }
    Ref<Panel2> GetPanel2() const { return GetCachedPanel(mPanel2); }
    Ref<Panel3> GetPanel3() const { return GetCachedPanel(mPanel3); }
    Ref<Panel4> GetPanel4() const { return GetCachedPanel(mPanel4); }
    Ref<Panel5> GetPanel5() const { return GetCachedPanel(mPanel5); }

    void ShowPanel1() { PushPanel(mPanel1, /*keepCurrentInStack=*/false); }
    void ShowPanel2() { PushPanel(mPanel2, /*keepCurrentInStack=*/true); }
    void ShowPanel3() { PushPanelToTop(mPanel3); }
    void ShowPanel4() { PushPanel(mPanel4, /*keepCurrentInStack=*/false); }
    void ShowPanel5() { PushPanelToTop(mPanel5); }

    /// Does nothing: the data panel is shown by its own scene.
    void ShowDemoDataPanel() {}
};

}  // namespace Zentha::Demo
