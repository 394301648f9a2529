/*
 * Checks how three kinds of singleton find, create and keep their instance while scenes are loaded
 * over each other. They differ in whether one is made on demand, whether it outlives its scene and
 * what happens to a second one.
 */
#include "framework/core/singletons/singleton.h"

#include "engine/scene/scenes.h"
#include "framework/core/singletons/component_singleton.h"
#include "framework/core/singletons/persistent_component_singleton.h"
#include "tests/support/engine_test.h"

struct Lighthouse : Singleton<Lighthouse> {};
struct Harbour : PersistentComponentSingleton<Harbour> {};
struct Beacon : ComponentSingleton<Beacon> {};

using Singletons = EngineTest;

TEST_F(Singletons, OneFoundInASceneGoesWithItAndOneMadeOnDemandStays) {
    const int withOne = Scenes::Register("A", [] { SceneObject::Create("Own").Add<Lighthouse>(); });
    const int without = Scenes::Register("B", [] {});

    Scenes::Load(withOne);
    EXPECT_EQ(Lighthouse::Instance()->Object().Name(), "Own");
    Scenes::Load(without);
    // Scene B has none and the first went with scene A, so this call makes one. It then stays in
    // use even though loading A again brings another.
    const Ref<Lighthouse> made = Lighthouse::Instance();
    EXPECT_EQ(made->Object().Name(), "Lighthouse (Singleton)");
    Scenes::Load(withOne);
    EXPECT_EQ(Lighthouse::Instance(), made);
}

TEST_F(Singletons, APersistentOneOutlivesItsSceneAndItsDuplicateDestroysItself) {
    const int scene = Scenes::Register("A", [] { SceneObject::Create().Add<Harbour>(); });
    // This kind is not made on demand; it is empty until a scene supplies one.
    EXPECT_FALSE(Harbour::Instance());

    Scenes::Load(scene);
    const Ref<Harbour> first = Harbour::Instance();
    Scenes::Load(scene);
    // Two empty references would also compare equal, so the next check needs a real first one.
    ASSERT_TRUE(first);
    EXPECT_EQ(Harbour::Instance(), first);
    EXPECT_EQ(SceneObject::FindAllAnywhere<Harbour>().size(), 1u);

    // The instance must not carry over into a restarted engine.
    Restart();
    EXPECT_FALSE(Harbour::Instance());
}

TEST_F(Singletons, TwoComponentSingletonsAreReportedAndTheFirstIsUsed) {
    Scenes::Load(Scenes::Register("A", [] {
        SceneObject::Create("First").Add<Beacon>();
        SceneObject::Create("Second").Add<Beacon>();
    }));
    EXPECT_EQ(Beacon::Instance()->Object().Name(), "First");
    EXPECT_TRUE(log.Contains("There is more than one Beacon in the scene."));
}
