/*
 * Creates the object pools that a battle draws its units, projectiles, effects, health bars and
 * tap markers from. `AddBattlePools` makes three containers, and `Stock` adds one child with its
 * own pool for each kind of item. How many of each is set by the armoury, by the stocked effects
 * or by the constants here.
 */
#include "game/scenes/boot/battle_pools.h"

#include <string>

#include "game/battle/pools/cursor.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/pools/pool_warmer.h"
#include "game/battle/pools/typed_pools.h"
#include "game/battle/units/health_bar.h"
#include "game/battle/units/soldier.h"
#include "game/scenes/templates/armoury.h"
#include "game/scenes/templates/effect_templates.h"
#include "game/scenes/templates/health_bar_template.h"
#include "game/scenes/templates/projectile_templates.h"
#include "game/scenes/templates/unit_templates.h"

namespace {

constexpr int HealthBars = 72;
constexpr int TapMarkers = 6;

template <class Pool>
void Stock(Component& container, typename Pool::Item& source, int count) {
    // A count of zero means that the kind is not pooled, so it gets no child object at all.
    if (count == 0) return;
    // The shelf is named after its template and is also the pool's parent object, so each kind
    // stays under a branch of its own.
    SceneObject& shelf = container.Object().AddChild(source.Object().Name() + "Pool");
    auto& pool = shelf.Add<Pool>();
    pool.mTemplate = source;
    pool.mParent = shelf;
    pool.mLimitNumber = count;
}

}  // namespace

void AddBattlePools() {
    auto& units = SceneObject::Create("GameUnitPoolContainer").Add<GameUnitPoolContainer>();
    auto& basics = SceneObject::Create("BasicUnitPoolContainer").Add<BasicUnitPoolContainer>();
    auto& effects = SceneObject::Create("EffectPoolContainer").Add<EffectPoolContainer>();

    const Armoury::Catalogue& armoury = Armoury::Current();
    for (const auto& [id, unit] : armoury.units) {
        Stock<GameUnitPool>(units, UnitTemplate(id), unit.pooled);
    }
    for (const auto& [name, projectile] : armoury.projectiles) {
        // Projectiles go under the units' container, not the effects'.
        Stock<ProjectilePool>(units, ProjectileTemplate(name), projectile.pooled);
    }
    for (const auto& [effect, count] : StockedEffects()) {
        // Looping effects need the `HitFXPool` type; those that end by themselves share the basic
        // pools with health bars and tap markers.
        if (effect.loops) {
            Stock<HitFXPool>(effects, effect, count);
        } else {
            Stock<BasicUnitPool>(basics, effect, count);
        }
    }
    Stock<BasicUnitPool>(basics, HealthBarTemplate(), HealthBars);
    Stock<BasicUnitPool>(basics, TapMarker(), TapMarkers);

    // Added after the last `Stock` call, so the shelves are already in place when the warmers
    // arrive.
    units.Object().Add<PoolWarmer>();
    basics.Object().Add<PoolWarmer>();
}
