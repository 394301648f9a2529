#include "game/scenes/menu/menu_scene.h"

#include "game/scenes/pages/page_templates.h"

void BuildMenuScene() {
    AddPageCanvas();
    AddScreenManager();
}
