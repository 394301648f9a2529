#pragma once

#include "engine/scene/scene_object.h"

/// Laid out by assets/config/world_map.json.
void BuildWorldMapPage(SceneObject& root);
