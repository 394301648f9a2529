#include "game/scenes/battle/battle_scene.h"

#include "engine/scene/scene_object.h"

void BuildBattleScene() { SceneObject::Create("Battle"); }
