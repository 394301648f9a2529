#include "game/scenes/game.h"

#include "engine/scene/scenes.h"
#include "engine/services/store_client.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "framework/ui/audio/audio_collection.h"
#include "game/data/config/load_game_data.h"
#include "game/data/identifiers.h"
#include "game/scenes/battle/battle_scene.h"
#include "game/scenes/battle/landscape.h"
#include "game/scenes/boot/boot_scene.h"
#include "game/scenes/menu/menu_scene.h"
#include "game/scenes/pages/world_map_page.h"
#include "game/scenes/templates/battle_templates.h"

namespace {

/// Reads the files that are otherwise read on first use, so that a flaw in one stops the start
/// rather than leaving a scene half built.
void CheckConfigUsedLater() {
    DevSetting::Instance();
    Utilities::Components::AudioCollection::Instance();
    StoreClient::Current();
    CheckWorldMapConfig();
    CheckLandscapeConfig();
}

}  // namespace

void InstallGame() {
    CheckConfigUsedLater();
    LoadGameData();
    InstallBattleTemplates();

    // In the order of SceneID.
    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Battle", BuildBattleScene);
    Scenes::Load(static_cast<int>(SceneID::SPLASH_SCENE));
}
