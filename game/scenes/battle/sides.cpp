/*
 * Sets up the two opposing sides of a battle and joins them to the objects that run it.
 * `BuildSidesAndOverlay` fills in `GameManager` and `Spawner` step by step, and later steps read
 * what earlier ones stored there: houses first, then towers and teams, then the computer, the
 * field taps and the overlay. `TargetsOf` runs last, because it collects its references out of the
 * finished houses, player team and overlay.
 */
#include "game/scenes/battle/sides.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/battle/battle_layers.h"
#include "game/battle/computer/new_npc.h"
#include "game/battle/field/camera_rotation.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/btn_buy_unit.h"
#include "game/battle/houses/btn_upgrade.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/pools/cursor.h"
#include "game/battle/spawner.h"
#include "game/battle/teams/enemy_team_controller.h"
#include "game/battle/teams/movement_guider.h"
#include "game/battle/units/tower.h"
#include "game/scenes/battle/computer.h"
#include "game/scenes/battle/houses.h"
#include "game/scenes/battle/teams.h"
#include "game/scenes/overlay/house_panel.h"
#include "game/scenes/overlay/overlay.h"
#include "game/scenes/templates/effect_templates.h"
#include "game/screens/overlay/in_game_ui.h"
#include "game/screens/overlay/selectable_switcher.h"

namespace {

// Gives one tower per house, in the order of `team.houses`; a team without houses gives an empty
// list.
std::vector<Ref<Tower>> TowersOf(const HouseControls& team) {
    std::vector<Ref<Tower>> towers;
    towers.reserve(team.houses.size());
    for (const Ref<House>& house : team.houses) towers.push_back(house->tower);
    return towers;
}

// Puts both readers of field taps on one object, with the same camera.
// `manager.playerHouseControl` has to be set by now, since its centre house supplies the default
// selection.
SelectableSwitcher& AddFieldTaps(GameManager& manager, Camera& camera) {
    SceneObject& taps = SceneObject::Create("FieldTaps");
    auto& switcher = taps.Add<SelectableSwitcher>();
    switcher.camera = camera;
    switcher.interactWithLayer = LayerSet::Of({BattleLayers::Selectable});
    switcher.defaultSelectedHouse =
        manager.playerHouseControl->CenterHouse().Object().FindBelow<SelectableWrapper>();
    manager.selection = switcher;
    manager.StartBattleEvent.Bind(switcher, &SelectableSwitcher::OnBattleStart);

    auto& guider = taps.Add<MovementGuider>();
    guider.camera = camera;
    // Ground is in this set but not in the switcher's, so open ground concerns the guider alone,
    // while a selectable object lies in both sets.
    guider.interactWithLayer = LayerSet::Of({BattleLayers::Ground, BattleLayers::Selectable});
    guider.selectableSwitcher = switcher;
    guider.markEffect = TapMarker();
    return switcher;
}

// Takes the centre house's first buy button and the first two of the melee and archer houses, so
// the houses must offer at least that many. The selection hint is looked up by its child name,
// which has to stay the same in the overlay.
TutorialTargets TargetsOf(const GameManager& manager, InGameUI& overlay, NewNPC& npc) {
    const auto& houses = manager.playerHouseControl->houses;
    // The place in the list decides the role: 0 is the melee house, 1 the centre and 2 the archer
    // house. Another order would make the lessons point at the wrong buildings.
    const House& melee = *At(houses, 0);
    const House& centre = *At(houses, 1);
    const House& archer = *At(houses, 2);
    const TeamController& team = *manager.playerTeamControl;
    return {.trainMiner = At(centre.btnBuyUnits, 0)->btnBuy,
            .trainMelee1 = At(melee.btnBuyUnits, 0)->btnBuy,
            .trainMelee2 = At(melee.btnBuyUnits, 1)->btnBuy,
            .trainArcher1 = At(archer.btnBuyUnits, 0)->btnBuy,
            .trainArcher2 = At(archer.btnBuyUnits, 1)->btnBuy,
            .cancelMelee1 = At(melee.btnBuyUnits, 0)->btnCancelAnUnit,
            .cancelArcher1 = At(archer.btnBuyUnits, 0)->btnCancelAnUnit,
            .upgrade = centre.btnUpgrade->button,
            .stance = team.m_AttackDefenceBG->Object().Get<Button>(),
            .centreHouse = centre.Object(),
            .meleeHouse = melee.Object(),
            .archerHouse = archer.Object(),
            .heroPoint = team.heroSpawnPosTF,
            .viewSlider = overlay.viewSlider->Object(),
            .selectionHint = overlay.Object().FindChild("NoSelection"),
            .npc = npc,
            .overlay = overlay};
}

}  // namespace

TutorialTargets BuildSidesAndOverlay(GameManager& manager, Spawner& spawner, CameraRotation& view) {
    manager.playerHouseControl = AddHouses(TeamID::PLAYER);
    manager.enemyHouseControl = AddHouses(TeamID::ENEMY);
    spawner.playerTowers = TowersOf(*manager.playerHouseControl);
    spawner.enemyTowers = TowersOf(*manager.enemyHouseControl);

    AddTeamArea();
    manager.playerTeamControl = AddPlayerTeam();
    manager.enemyTeamControl = AddEnemyTeam();
    spawner.teamControllers = {manager.playerTeamControl, manager.enemyTeamControl};

    NewNPC& npc = AddComputer(*manager.enemyHouseControl);
    // The field taps are an argument here, so they are built before the overlay, which is handed
    // their switcher.
    InGameUI& overlay = AddOverlay(manager, AddFieldTaps(manager, *view.camera), view);
    AddUnseenControls(*manager.enemyHouseControl);
    return TargetsOf(manager, overlay, npc);
}
