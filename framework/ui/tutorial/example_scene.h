#pragma once

#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "framework/ui/tutorial/main_panel.h"

namespace Zentha::Demo {

/// Initialises its scene's main panel and tutorial manager.
class ExampleScene : public Component {
private:
    void OnStart() override {
        MainPanel::Instance()->Init();
        DemoHomeTutorialsManager::Instance()->Init();
    }
};

}  // namespace Zentha::Demo
