#pragma once

#include "engine/scene/scene_object.h"

/// Resume, the world map, and the way back to the menu.
void BuildPausePage(SceneObject& root);

/// Shows the units that have just become available.
void BuildUnlockNoticePage(SceneObject& root);
