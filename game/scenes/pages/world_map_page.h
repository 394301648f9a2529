#pragma once

#include "engine/scene/scene_object.h"

/// Throws at a flaw in the map's layout file.
void CheckWorldMapConfig();

/// Laid out by assets/config/world_map.json.
void BuildWorldMapPage(SceneObject& root);
