#include "game/scenes/game.h"

#include "engine/scene/scenes.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "game/data/config/load_game_data.h"
#include "game/data/identifiers.h"
#include "game/scenes/battle/battle_scene.h"
#include "game/scenes/boot/boot_scene.h"
#include "game/scenes/menu/menu_scene.h"
#include "game/scenes/templates/battle_templates.h"

void InstallGame() {
    // Read now, so that a flaw in it stops the start rather than some later log line.
    DevSetting::Instance();
    LoadGameData();
    InstallBattleTemplates();

    // In the order of SceneID.
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Battle", BuildBattleScene);
    Scenes::Load(static_cast<int>(SceneID::SPLASH_SCENE));
}
