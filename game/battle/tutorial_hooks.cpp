#include "game/battle/tutorial_hooks.h"

namespace TutorialHooks {

bool HasManager() { return false; }

void TriggerLevelTutorial() {}

void CompleteCurrentStep() {}

}  // namespace TutorialHooks
