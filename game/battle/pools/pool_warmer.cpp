/*
 * Switches each inactive copy two levels down on and off again, dressing soldiers in between.
 */
#include "game/battle/pools/pool_warmer.h"

#include "game/battle/units/soldier.h"

void PoolWarmer::OnStart() {
    for (const SceneObject* pool : Object().Children()) {
        for (SceneObject* copy : pool->Children()) {
            // A copy already active is left alone, as the last step would hide it.
            if (copy->IsActive()) continue;
            copy->SetActive(true);
            if (auto* unit = copy->Find<Soldier>()) unit->SetModel(unit->id, TeamID::PLAYER);
            copy->SetActive(false);
        }
    }
}
