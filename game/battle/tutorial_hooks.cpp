/*
 * Passes the battle's tutorial events to the manager, which is looked up afresh for each call and
 * may be absent.
 */
#include "game/battle/tutorial_hooks.h"

#include "framework/ui/tutorial/demo_home_tutorials_manager.h"

namespace TutorialHooks {

using Manager = Zentha::Demo::DemoHomeTutorialsManager;

bool HasManager() { return Manager::Instance() != nullptr; }

void TriggerLevelTutorial() {
    if (HasManager()) Manager::Instance()->TriggerTutorial(LevelTutorialId);
}

void CompleteCurrentStep() {
    if (HasManager()) Manager::Instance()->CompleteCurrentStep();
}

}  // namespace TutorialHooks
