/*
 * Wires the buttons once, at start, to the main panel and the tutorials manager. The handlers look
 * their target up at the click, so it need not exist yet when the buttons are wired.
 */
#include "framework/demo/panels/controls_hud.h"

#include "framework/demo/panels/demo_main_panel.h"
#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "framework/ui/tutorial/demo_tutorials_group.h"

namespace Zentha::Demo {

void ControlsHUD::OnStart() {
    mBtnPanel1->clicked.Add([] { DemoMainPanel::Instance()->ShowPanel1(); });
    mBtnPanel2->clicked.Add([] { DemoMainPanel::Instance()->ShowPanel2(); });
    mBtnPanel3->clicked.Add([] { DemoMainPanel::Instance()->ShowPanel3(); });
    mBtnPanel4->clicked.Add([] { DemoMainPanel::Instance()->ShowPanel4(); });
    mBtnPanel5->clicked.Add([] { DemoMainPanel::Instance()->ShowPanel5(); });
    mBtnDataDemo->clicked.Add([] { DemoMainPanel::Instance()->ShowDemoDataPanel(); });

    // Makes a handler with its own copy of the id, which therefore stays valid after `OnStart` has
    // returned.
    const auto trigger = [](int id) {
        return [id] { DemoHomeTutorialsManager::Instance()->TriggerTutorial(id); };
    };
    mBtnTutorialA->clicked.Add(trigger(DemoTutorialsGroup::TUTORIAL_A));
    mBtnTutorialB->clicked.Add(trigger(DemoTutorialsGroup::TUTORIAL_B));
}

}  // namespace Zentha::Demo
