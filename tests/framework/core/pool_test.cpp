/*
 * Checks object pools, from a single pool up to containers that choose a pool by source item.
 * Shots record when and where they were enabled, which shows in what order a pool places and
 * switches on an item. The tests cover reuse order, behaviour at the limit, items switched off or
 * destroyed without telling the pool, and items kept across scene loads.
 */
#include "engine/scene/scenes.h"
#include "framework/core/pools/pools_container.h"
#include "tests/support/engine_test.h"

namespace {

struct Shot : Component {
    void OnEnable() override {
        ++enables;
        enabledAt = Position();
    }

    int enables = 0;
    Vec3 enabledAt{0};
};

using ScenePool = Utilities::Common::CustomPool<Shot>;
using PlainPool = Zentha::Common::CustomPool<Shot>;
struct Shots : Utilities::Common::PoolsContainer<Shot, Shots> {};

}  // namespace

// Every operation must compile, for a concrete item type and for any component.
template class Zentha::Common::ObjectPool<Shot, Zentha::Common::ReuseOrder::FirstReleased>;
template class Zentha::Common::PoolSet<Utilities::Common::CustomPool<Component>>;
template class Zentha::Common::PoolsContainer<Component>;
template class Utilities::Common::PoolsContainer<Shot, Shots>;

namespace {

class Pools : public EngineTest {
protected:
    // The fields are filled in the same Assemble call that adds the pool, and the pointer carries
    // the pool out, so the callback must have run by the time Assemble returns.
    ScenePool& PlacePool(SceneObject& object, int limit, bool relocate) {
        ScenePool* pool = nullptr;
        Assemble([&] {
            pool = &object.Add<ScenePool>();
            pool->mTemplate = source;
            pool->mLimitNumber = limit;
            pool->mAutoRelocate = relocate;
        });
        return *pool;
    }

    Shot& source = SceneObject::CreateTemplate("Shot").Add<Shot>();
};

// Releases a twice and b once, then tells whether a comes back first. The second release of a must
// add no entry, or the list would hold three and a could be handed out twice.
template <class Pool>
bool ReusesTheFirstReleased(Pool pool) {
    Shot& a = pool.Spawn();
    Shot& b = pool.Spawn();
    pool.Release(a);
    pool.Release(a);
    pool.Release(b.Object());
    EXPECT_EQ(pool.InactiveList().size(), 2u);
    return &pool.Spawn() == &a;
}

TEST_F(Pools, TheTwoKindsReuseInOppositeOrders) {
    EXPECT_TRUE(ReusesTheFirstReleased(ScenePool(source, 0, nullptr, false)));
    EXPECT_FALSE(ReusesTheFirstReleased(PlainPool(source, 0, nullptr)));
}

TEST_F(Pools, ANewCopyIsEnabledOnceAndWhereItWasAskedFor) {
    ScenePool pool(source, 0, nullptr, false);
    // Starts as true so that the check proves the pool wrote false.
    bool reused = true;
    const Shot& shot = pool.Spawn({1, 2, 3}, true, reused);
    EXPECT_FALSE(reused);
    EXPECT_EQ(shot.enables, 1);
    // The position was already set when OnEnable ran, so an item may rely on it there.
    EXPECT_EQ(shot.enabledAt, Vec3(1, 2, 3));
    EXPECT_EQ(shot.Object().Describe(), "Pool_Shot/Shot");
}

TEST_F(Pools, AtItsLimitARelocatingPoolMovesItsOldestItemAndAnotherGrows) {
    ScenePool& relocating = PlacePool(SceneObject::Create(), 2, true);
    const Shot& oldest = relocating.Spawn();
    relocating.Spawn();
    // The third spawn exceeds the limit of 2 and takes back the oldest item. It is moved while
    // still switched on, so its enable count stays at 1.
    EXPECT_EQ(&relocating.Spawn({5, 0, 0}, true), &oldest);
    EXPECT_EQ(oldest.enables, 1);
    EXPECT_EQ(oldest.Position(), Vec3(5, 0, 0));

    ScenePool& growing = PlacePool(SceneObject::Create("Quiver"), 2, false);
    growing.Spawn();
    growing.Spawn();
    EXPECT_EQ(growing.Spawn().Object().Name(), "Quiver");
    // Without relocation the pool makes a third item and raises its own limit from 2 to 3.
    EXPECT_EQ(growing.mLimitNumber, 3);
}

TEST_F(Pools, ADryPoolTakesBackSwitchedOffItemsAndLeavesNoSpareShowing) {
    ScenePool pool(source, 0, nullptr, false);
    Shot& shot = pool.Spawn();
    // The item is switched off directly and not released, so the pool still lists it as active and
    // has to notice when it runs dry.
    shot.Object().SetActive(false);
    EXPECT_EQ(&pool.Spawn(), &shot);
    // The search passes over switched-off items, so one result means that no second copy is
    // showing.
    EXPECT_EQ(SceneObject::FindAllAnywhere<Shot>().size(), 1u);
}

TEST_F(Pools, ItemsDestroyedBehindThePoolsBackAreForgotten) {
    ScenePool pool(source, 2, nullptr, false);
    pool.Spawn().Object().DestroyNow();
    // Now one active and one idle entry point to destroyed objects. Spawn has to skip them and
    // make a new item, the only one ReleaseAll can then return.
    pool.InactiveList().front()->Object().DestroyNow();
    EXPECT_TRUE(pool.Spawn().IsRunning());
    pool.ReleaseAll();
    EXPECT_TRUE(pool.ActiveList().empty());
    EXPECT_EQ(pool.InactiveList().size(), 1u);
}

TEST_F(Pools, ASourceInTheSceneServesAfterThePreparedCopies) {
    Shot& placed = SceneObject::Create("Placed").Add<Shot>();
    ScenePool pool(placed, 1, nullptr, true);
    // The pool switches the placed source off and keeps it as a last spare, behind the one
    // prepared copy.
    EXPECT_FALSE(placed.IsRunning());
    EXPECT_NE(&pool.Spawn(), &placed);
    EXPECT_EQ(&pool.Spawn(), &placed);
}

TEST_F(Pools, AContainerUsesItsPlacedPoolsAndKeepsItsItemsAcrossScenes) {
    const int scene = Scenes::Register("Empty", [] {});
    Scenes::Load(scene);
    Shots& shots = SceneObject::Create().Add<Shots>();
    ScenePool& placed = PlacePool(shots.Object().AddChild("Pool"), 1, false);
    // The container is asked for its child pools after a frame has passed.
    host->Step();
    EXPECT_EQ(&shots.Get(source), &placed);

    Shot& other = SceneObject::CreateTemplate("Other").Add<Shot>();
    // No placed pool has this source, so the container makes one on demand.
    const Ref<Shot> first = shots.Spawn(other, Vec3(0));
    shots.Spawn(source, Vec3(0));
    EXPECT_EQ(shots.GetActiveList().size(), 2u);
    shots.ReleaseAll();
    EXPECT_TRUE(SceneObject::FindAllAnywhere<Shot>().empty());

    Scenes::Load(scene);
    // The container and its released item both survived the load, so the same object is handed out
    // again.
    EXPECT_EQ(&shots.Spawn(other, Vec3(0)), first.Get());
}

TEST_F(Pools, AddingASecondPoolOfOneSourceMergesItsItemsOnce) {
    Zentha::Common::PoolsContainer<Shot> shots("Shots", 0, nullptr);
    shots.Spawn(source);
    const auto extra = std::make_shared<PlainPool>(source, 2, nullptr);
    Shot& adopted = extra->Spawn();
    shots.Add(extra);
    // Adding the same pool twice must not list its items twice: one active item of each pool makes
    // 2. After the release, the idle ones are the added pool's spare and the adopted shot.
    shots.Add(extra);
    EXPECT_EQ(shots.GetActiveList().size(), 2u);
    shots.Release(adopted);
    EXPECT_EQ(shots.Get(source).InactiveList().size(), 2u);
}

}  // namespace
