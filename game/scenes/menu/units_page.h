#pragma once

#include "engine/scene/scene_object.h"

/// Fills a page of the menu with the unit upgrades.
void BuildUnitsPage(SceneObject& root);
