/*
 * Prepares the templates a battle needs: layers first, then unit models, then a template for each
 * unit. Last, tower states other than full health get the lasting effect that bears the state's
 * name, so config/effects.json must use those names.
 */
#include "game/scenes/templates/battle_templates.h"

#include "game/battle/battle_layers.h"
#include "game/data/game_data.h"
#include "game/scenes/templates/effect_templates.h"
#include "game/scenes/templates/unit_model_templates.h"
#include "game/scenes/templates/unit_templates.h"

void InstallBattleTemplates() {
    BattleLayers::Install();
    DefineUnitModels();
    for (const UnitID id : AllUnits) UnitTemplate(id);
    for (TowerHpData& stage : GameData::Current().hardData.houseVfxDestroy) {
        if (stage.towerState != TowerState::FullHP) {
            stage.vfx = LastingEffect(NameOf(stage.towerState));
        }
    }
}
