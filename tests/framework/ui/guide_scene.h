#pragma once

#include <string>

#include "engine/ui/build.h"
#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "framework/ui/tutorial/main_panel.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver/finger.h"

/// A bare canvas, of two units to a pixel, with a main panel and a tutorial manager. The main
/// panel's messages manager is a template.
class GuideScene : public EngineTest {
protected:
    GuideScene();

    template <class T = Zentha::Pattern::UI::PanelController>
    T* AddPanel(std::string name) {
        SceneObject& object = AddRectangle(*main, std::move(name), {}).Object();
        object.SetActive(false);
        return &object.Add<T>();
    }

    Finger finger{*host};
    Canvas& canvas = CreateCanvas("Canvas");
    Ref<Zentha::Demo::MainPanel> main;
    Ref<Zentha::Demo::DemoHomeTutorialsManager> manager;
};

/// For `EXPECT_PRED2`.
inline bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }
