/*
 * Checks that a fixed pool hands out no more objects than it has, and that short-lived markers
 * return to theirs without being told.
 */
#include "game/battle/pools/object_pool.h"

#include "game/battle/pools/cursor.h"
#include "game/battle/pools/pool_containers.h"
#include "game/scenes/templates/effect_templates.h"
#include "tests/game_support/test_battle.h"
#include "tests/support/engine_test.h"

using FixedPool = EngineTest;

TEST_F(FixedPool, RefusesRatherThanGrows) {
    Ref<ParticlePool> pool;
    Assemble([&] {
        pool = SceneObject::Create("Pool").Add<ParticlePool>();
        pool->poolTemplate = SceneObject::CreateTemplate("Sparks").Add<ParticleEffect>();
        pool->size = 2;
    });
    ParticleEffect* first = pool->Spawn();
    EXPECT_EQ(pool->Spawn(Vec3(1, 2, 3))->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool->Spawn(), nullptr);

    pool->Despawn(*first);
    // The repeated despawn must not free the object twice; otherwise the second of the two spawns
    // below would return it again instead of null.
    pool->Despawn(*first);
    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_EQ(pool->Spawn(), nullptr);
}

TEST(PooledMarkers, ReleaseThemselves) {
    TestBattle battle;
    const auto inUse = [] { return BasicUnitPoolContainer::Instance()->GetActiveList().size(); };
    // Compared with a starting count because the battle may already have units in use.
    const std::size_t before = inUse();
    SpawnFrom<BasicUnitPoolContainer>(TapMarker(), Vec3(0));
    SpawnFrom<BasicUnitPoolContainer>(PooledEffect("blast"), Vec3(0));
    battle.Run(0.2);
    EXPECT_EQ(inUse(), before + 2);
    battle.Run(1);
    EXPECT_EQ(inUse(), before);
}
