#pragma once

#include "game/scenes/battle/tutorial_targets.h"

/// Builds the battle scene's tutorial manager, focus overlay and guide board, and has the train
/// buttons complete steps. Gives the level tutorial's object, which starts inactive.
SceneObject& BuildTutorialObjects(const TutorialTargets& targets);
