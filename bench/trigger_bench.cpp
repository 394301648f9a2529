/*
 * Measures how the cost of a host step grows with the number of moving bodies and trigger sensors.
 * Each soldier is a body that walks a circle, with a child object carrying a sphere sensor and a
 * listener that counts enter and exit events.
 */
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/host/headless_host.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace {

constexpr int FirstBodyLayer = 8;
constexpr int FirstSensorLayer = 10;

/// Circles its post, so that bodies keep entering and leaving the sensors.
class Pacer : public Component {
    void OnStart() override { post = Position(); }

    void OnFrame() override {
        // The instance id shifts the phase, so soldiers are spread around their circles instead of
        // moving in step.
        const auto angle = static_cast<float>(Clock::Now() + Object().InstanceId());
        Object().SetPosition(post + Vec3(std::cos(angle), 0, std::sin(angle)) * 3.0f);
    }

    Vec3 post{0};
};

class Counter : public Component, public TriggerListener {
    void OnEntered(Collider&) override { ++inside; }
    void OnExited(Collider&) override { --inside; }

    int inside = 0;
};

void AddSoldier(int team, Vec3 position) {
    SceneObject& body = SceneObject::Create("Soldier");
    body.SetLayer(FirstBodyLayer + team);
    body.SetPosition(position);
    body.Add<CapsuleCollider>();
    body.Add<Pacer>();

    SceneObject& eye = body.AddChild("Eye");
    eye.SetLayer(FirstSensorLayer + team);
    eye.Add<Counter>();
    auto& sensor = eye.Add<SphereCollider>();
    sensor.role = ColliderRole::Trigger;
    sensor.radius = 10;
}

/// Frames of one fixed step each, with two armies mixed over half the field.
void Triggers(benchmark::State& state) {
    HeadlessHost host({.fps = 50});
    // Sensors of team 0 (layer 10) meet bodies of team 1 (layer 9), and layer 11 meets layer 8.
    Layers::LetMeet(FirstSensorLayer, FirstBodyLayer + 1);
    Layers::LetMeet(FirstSensorLayer + 1, FirstBodyLayer);
    RandomStream random;
    for (int i = 0; i < state.range(0); ++i) {
        // Alternating teams gives both armies equal numbers for the even counts used here.
        AddSoldier(i % 2, {random.Float(-20, 20), 0, random.Float(-20, 20)});
    }
    for ([[maybe_unused]] const auto iteration : state) host.Step();
}
BENCHMARK(Triggers)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
