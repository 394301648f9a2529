#include "framework/demo/tutorials/test_click.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "framework/ui/key_tutorial/tutorial_manager.h"
#include "framework/ui/key_tutorial/tutorials.h"

void TestClick::OnStart() {
    const auto place = [this](int step) { return Vec2(clickTransform[step]->Position()); };
    const auto report = [](int step) {
        return [step] { Log::Info("test : " + ToText(step + 1)); };
    };

    Tutorials::NewKey(Key, 0, place(0), report(0), "The first step");
    Tutorials::NewKey(Key, 1, place(1), report(1), "The second step");

    Tutorials::NewKey(Key, 2, place(2));
    Tutorials::NewKey(Key, 2, report(2));
    Tutorials::NewKey(Key, 2, "A step may also be given part by part");

    Tutorials::NewKey(Key, 3, place(3), report(3), "The last step");
    TutorialManager::Instance()->NewTutorial(Key);
}
