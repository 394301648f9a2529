/*
 * Moves bodies and sensors about and compares what the sensors report with an expected string. A
 * recorder beside the sensor's collider appends each entry and exit in the order it arrives, and
 * reading the report empties it, so each check covers only what happened since the last one.
 * Sensors and bodies are on layers that are let meet, and a third layer serves for bodies that
 * must go unnoticed. The last test queries the physics directly, without a sensor.
 */
#include <functional>
#include <string>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace {

constexpr int Sensors = 8;
constexpr int Bodies = 9;
constexpr int Ruins = 15;

/// Notes "+name" for each body that enters and "-name" for each that leaves.
class Recorder : public Component, public TriggerListener {
public:
    std::function<void(Collider&)> onEntered = [](Collider&) {};

    std::string Take() { return std::exchange(reports, {}); }

private:
    void OnEntered(Collider& other) override {
        // Noted before the callback runs, so that an exit caused by the callback comes after its
        // entry.
        reports += "+" + other.Object().Name();
        onEntered(other);
    }

    // Also called for colliders that were destroyed at once, whose name must still be readable
    // here.
    void OnExited(Collider& other) override { reports += "-" + Ref(other)->Object().Name(); }

    std::string reports;
};

class TriggerTest : public EngineTest {
protected:
    static Collider& Soldier(const char* name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(Bodies);
        object.SetPosition(position);
        return object.Add<CapsuleCollider>();
    }

    static Recorder& Sensor(float radius, ColliderRole role = ColliderRole::Trigger) {
        // Nothing lets Ruins meet Sensors, which is why a body moved to that layer counts as gone.
        Layers::LetMeet(Bodies, Sensors);
        SceneObject& object = SceneObject::Create("Sensor");
        object.SetLayer(Sensors);
        auto& sphere = object.Add<SphereCollider>();
        sphere.radius = radius;
        sphere.role = role;
        return object.Add<Recorder>();
    }

    void Settle() { host->Step(3); }
};

TEST_F(TriggerTest, ReportsEachEntryAndEveryKindOfExitOnce) {
    Recorder& sensor = Sensor(3);
    // A soldier's radius is 0.5, so with a sensor of 3 contact ends at 3.5: a body at 3.4 is in
    // and one at 3.6 is out. The other cases leave it in place and take it away by state, layer or
    // destruction.
    const std::function<void(Collider&)> exits[] = {
        [](Collider& c) { c.Object().SetPosition({3.6f, 0, 0}); },
        [](Collider& c) { c.SetEnabled(false); },
        [](Collider& c) { c.Object().SetActive(false); },
        [](Collider& c) { c.Object().SetLayer(Ruins); },
        [](Collider& c) { c.Object().Destroy(); },
        [](Collider& c) { c.DestroyNow(); },
    };
    for (int index = 0; const auto& leave : exits) {
        SCOPED_TRACE(index++);
        Collider& soldier = Soldier("a", {3.4f, 0, 0});
        Settle();
        EXPECT_EQ(sensor.Take(), "+a");
        leave(soldier);
        Settle();
        EXPECT_EQ(sensor.Take(), "-a");
    }
}

TEST_F(TriggerTest, ReportsNearestFirstAndIgnoresTriggersAndOtherLayers) {
    Recorder& sensor = Sensor(5);
    // Created before the nearer one, so the expected order can't come from the order of creation.
    // The ruin and the eye are nearer still and would come first if they counted.
    Soldier("far", {4, 0, 0});
    Soldier("near", {0, 0, 1});
    Soldier("ruin", {0, 0, 0}).Object().SetLayer(Ruins);
    Soldier("eye", {0, 0, 0}).role = ColliderRole::Trigger;
    Settle();
    EXPECT_EQ(sensor.Take(), "+near+far");
}

TEST_F(TriggerTest, WhatComesBackFromAPoolEntersAgain) {
    Recorder& sensor = Sensor(5);
    SceneObject& soldier = Soldier("a", {0, 0, 0}).Object();
    for (SceneObject* pooled : {&soldier, &sensor.Object()}) {
        Settle();
        pooled->SetActive(false);
        // Off and on again with no step in between. The soldier's return gives "-a+a" at the next
        // settling; the sensor's gives just "+a", as a listener that was itself switched off hears
        // of no exit.
        pooled->SetActive(true);
    }
    Settle();
    EXPECT_EQ(sensor.Take(), "+a-a+a+a");
}

TEST_F(TriggerTest, AListenerMayRemoveAndAddBodiesMidStep) {
    Recorder& sensor = Sensor(5);
    Collider& first = Soldier("a", {1, 0, 0});
    Collider& second = Soldier("b", {2, 0, 0});
    Collider& third = Soldier("c", {3, 0, 0});
    Soldier("d", {4, 0, 0});
    sensor.onEntered = [&](Collider& other) {
        // Without this the entry of "d" would run the changes again and use the second soldier
        // after its destruction.
        if (&other != &first) return;
        first.SetEnabled(false);
        second.Object().DestroyNow();
        third.Object().SetLayer(Ruins);
        // They stand far outside the radius of 5, but adding so many during a step can make
        // containers grow while they are being walked through.
        for (int i = 0; i < 100; ++i) Soldier("outside", {50, 0, 0});
    };
    Settle();
    EXPECT_EQ(sensor.Take(), "+a-a+d");
}

TEST_F(TriggerTest, NothingIsReportedAtTimeScaleZero) {
    Clock::SetScale(0);
    Recorder& sensor = Sensor(5, ColliderRole::FastTrigger);
    Soldier("a", {0, 0, 0});
    Settle();
    EXPECT_EQ(sensor.Take(), "");
}

TEST_F(TriggerTest, AFastArrowHitsTheFirstSoldierOnItsPathAtAnyFrameRate) {
    for (const int fps : {5, 20, 60, 144}) {
        // The flight ends at 12, so the last soldier is only reached in the last stretch.
        for (const float distance : {1.0f, 3.0f, 7.7f, 12.5f}) {
            settings.fps = fps;
            // Clears the soldiers of the round before, which would otherwise stand in the arrow's
            // way, and comes after the frame rate is set.
            Restart();
            Soldier("behind", {0, 0, distance + 1.1f});
            // Arrow and soldier touch within 0.1 + 0.5 = 0.6 of each other, so at 0.7 to the side
            // this one is narrowly missed.
            Soldier("beside", {0.7f, 0, distance - 1});
            Soldier("target", {0, 0, distance});
            Recorder& arrow = Sensor(0.1f, ColliderRole::FastTrigger);
            const auto release = [&arrow] { arrow.Object().SetActive(false); };
            // Switching the arrow off at its first hit keeps "behind" from being reported, and
            // "-target" as well.
            arrow.onEntered = [&](Collider&) { release(); };
            // At 5 frames a second a speed of 110 covers 22 units a frame, more than the whole
            // flight, so the path between two frames has to be searched and not just its ends.
            Tween::MoveAtSpeed(arrow.Object(), {0, 0, 12}, 110).WhenDone(release);
            host->Run(1);
            EXPECT_EQ(arrow.Take(), "+target") << distance << " away at " << fps;
        }
    }
}

TEST_F(TriggerTest, APooledSpearPiercesInOrderAndHitsNothingOnItsWayOutOfThePool) {
    Recorder& spear = Sensor(0.2f, ColliderRole::FastTrigger);
    // Halfway between the spear's old place and its new one, so it would be hit if the jump out of
    // the pool were swept like a flight.
    Soldier("bystander", {10, 0, 0});
    Soldier("b", {20, 0, 5});
    Soldier("a", {20, 0, 3});
    Settle();
    spear.Object().SetActive(false);
    spear.Object().SetActive(true);
    spear.Object().SetPosition({20, 0, 0});
    Tween::MoveAtSpeed(spear.Object(), {20, 0, 15}, 1000);
    Settle();
    // Entries follow the path, 3 before 5, although "b" was created first; the spear ends beyond
    // both and leaves the further one first.
    EXPECT_EQ(spear.Take(), "+a+b-b-a");
}

TEST_F(TriggerTest, QueriesFollowLayersAndScaleButARayAtOneColliderIgnoresLayers) {
    Collider& far = Soldier("far", {0, 0, 10});
    Collider& ruin = Soldier("ruin", {0, 0, 5});
    ruin.Object().SetLayer(Ruins);
    // Doubles the radius from 0.5 to 1, which brings the near side from 9.5 to 9.
    far.Object().SetLocalScale(Vec3(2));
    Soldier("off", {0, 0, 2}).SetEnabled(false);

    EXPECT_EQ(Physics::CastRay({}, 100).value().collider, &ruin);
    EXPECT_EQ(Physics::CastRay({}, 100, LayerSet::Of({Bodies})).value().point, Vec3(0, 0, 9));
    EXPECT_FALSE(Physics::CastRay({}, 8.9f, LayerSet::Of({Bodies})));
    // The ruin at 5 stands in between, but a ray cast at one collider looks at no other.
    EXPECT_EQ(far.CastRay({}, 100).value().distance, 9);
    // Touching exactly at 9 counts as within. The result isn't sorted by distance, as the further
    // one comes first.
    EXPECT_EQ(Physics::CollidersWithin({0, 0, 0}, 9), (std::vector{&far, &ruin}));
    EXPECT_EQ(Physics::CollidersWithin({0, 0, 0}, 8.9f), std::vector{&ruin});
}

}  // namespace
