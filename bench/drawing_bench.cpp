/*
 * Times whole frames, stepped and drawn without a window, of a scene that holds a crowd of
 * animated units with shadows and an interface of buttons. The camera, crowd and interface are
 * built once; each iteration then steps the host and draws. The reported counters are those of the
 * last frame drawn.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/host/headless_host.h"
#include "engine/motion/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/build.h"

namespace {

void AddCamera() {
    auto& camera = SceneObject::Create().Add<Camera>();
    camera.Object().SetPosition({0, 132, -93});
    camera.Object().SetRotation(FromEuler({55, 0, 0}));
    camera.fieldOfView = 31;
    camera.nearDistance = 20;
    camera.background = Colors::Green;
}

void AddCrowd(int count) {
    constexpr std::array Kinds{"miner",    "melee_1",  "melee_2",  "melee_3", "melee_4",
                               "archer_1", "archer_2", "archer_3", "archer_4"};
    for (int i = 0; i < count; ++i) {
        const auto model = Model::Load(fmt::format("units/{}_0", Kinds[i % Kinds.size()]));
        SceneObject& unit = SceneObject::Create();
        // Rows of 13, spaced 3.2 apart. Unit 0 stands at (-19.2, 0, -22.4) and unit 199 at (-6.4,
        // 0, 25.6).
        unit.SetPosition(Vec3(i % 13 - 6, 0, i / 13 - 7) * 3.2f);
        // Nine kinds and two colours alternate out of step, so each kind appears in both: unit 0
        // is a red miner, unit 9 a blue one.
        unit.Add<ModelRenderer>(model, Material{.accent = i % 2 ? Colors::Blue : Colors::Red});
        unit.Add<BlobShadow>();
        unit.Add<Animator>(AnimationGraph::Make({{.clip = ClipOf(*model, "run", true)}}));
    }
}

/// A hundred elements: 25 buttons, each with an icon, a badge and a number.
void AddInterface() {
    Canvas& canvas = CreateCanvas("Interface");
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5;
        // Offsets from the bottom centre, in rows of five: the first button is at (-420, 60), the
        // last at (420, 540).
        const Vec2 place = Vec2(i % 5 - 2, row + 0.5f) * Vec2(210, 120);
        Button& button = AddButton(canvas, "Button", Place::At(Anchor::Bottom, place, {200, 112}),
                                   "kit/button_blue");
        AddIcon(button, "Icon", Place::At(Anchor::Left, {50, 0}, {70, 70}), "icons/gold");
        AddLabel(button, "Price", Place::At(Anchor::Right, {-60, 0}, {100, 60}),
                 std::to_string(i * 35), {.size = 44}, {}, {.outline = 0.09f});
        AddIcon(button, "Badge", Place::At(Anchor::Top, {80, -20}, {40, 40}), "kit/badge");
    }
}

void DrawCrowd(benchmark::State& state) {
    HeadlessHost host;
    AddCamera();
    AddCrowd(static_cast<int>(state.range(0)));
    AddInterface();
    host.Step();

    // Drawn once before timing starts, so that the cost of a first drawing stays out of the
    // result.
    FrameStats stats = host.Draw();
    for ([[maybe_unused]] auto frame : state) {
        host.Step();
        stats = host.Draw();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.modelTriangles;
}
// Wall time also counts the time spent waiting, which the thread's CPU time would miss.
BENCHMARK(DrawCrowd)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
