#include "game/scenes/battle/battle_scene.h"

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/computer/hero_ai.h"
#include "game/battle/game_manager.h"
#include "game/battle/spawner.h"
#include "game/battle/wallets.h"
#include "game/scenes/battle/battlefield.h"
#include "game/scenes/battle/landscape.h"
#include "game/scenes/battle/sides.h"
#include "game/scenes/battle/tutorial_objects.h"
#include "game/scenes/pages/page_templates.h"

namespace {

std::vector<Ref<SceneObject>> AddMinerPoints(SceneObject& parent, TeamID team) {
    std::vector<Ref<SceneObject>> points;
    for (const Vec2 point : Battlefield::Current().side.minerPoints) {
        points.emplace_back(parent.AddChild("MinerPoint"))
            ->SetPosition(Battlefield::PointOf(team, point));
    }
    return points;
}

GameManager& AddController() {
    auto& manager = SceneObject::Create("GameManager").Add<GameManager>();
    manager.startPlayerCitizenPosition = AddMinerPoints(manager.Object(), TeamID::PLAYER);
    manager.begninNpcCityzenPosition = AddMinerPoints(manager.Object(), TeamID::ENEMY);
    return manager;
}

}  // namespace

// Components are created and started in the order they are added. The controller comes first,
// because the wallets, houses, overlay and computer all read the level and the ages from it.
void BuildBattleScene() {
    GameManager& manager = AddController();
    auto& spawner = SceneObject::Create("Spawner").Add<Spawner>();
    SceneObject::Create("PlayerWallet").Add<UserResourceManager>();
    SceneObject::Create("ComputerWallet").Add<NPCResourceManager>();
    SceneObject::Create("HeroAI").Add<HeroAI>();

    CameraRotation& view = BuildLandscape();
    manager.tutorialGO = BuildTutorialObjects(BuildSidesAndOverlay(manager, spawner, view));
    AddPageCanvas();
}
