#include "game/scenes/menu/menu_scene.h"

#include "engine/scene/scene_object.h"

void BuildMenuScene() { SceneObject::Create("Menu"); }
