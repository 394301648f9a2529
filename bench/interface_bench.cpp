/*
 * Times separate parts of the interface's work: a whole frame without drawing, gathering quads,
 * finding the element under a point, and the first use of a font's letters. The first three share
 * one scrolling list, built before timing starts. The last needs a new host in each round, because
 * letters drawn once would no longer be new.
 */
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/host/headless_host.h"
#include "engine/host/screen.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/build.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace {

constexpr TextEffects outlined{.outline = 0.09f, .shadow = {0, -0.06f}};

/// A scrolling list of 50 captioned buttons: 100 elements.
Canvas& BuildList() {
    Canvas& canvas = CreateCanvas("Canvas");
    const ScrollView& list = AddScrollView(canvas, "List", Place::Fill(), 2000);
    // The grid arranges the buttons, so they are added below with an empty Place.
    list.content->Object().Add<GridLayout>().cellSize = {216, 190};
    for (int i = 0; i < 50; ++i) {
        const Button& button = AddButton(*list.content, "Buy", {}, "kit/button_green");
        AddLabel(button, "Caption", Place::Fill(20), "Buy 250", {}, {}, outlined);
    }
    return canvas;
}

void InterfaceFrameWithoutDrawing(benchmark::State& state) {
    HeadlessHost host;
    BuildList();
    for ([[maybe_unused]] auto round : state) host.Step();
}
BENCHMARK(InterfaceFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void InterfaceQuads(benchmark::State& state) {
    HeadlessHost host;
    Canvas& canvas = BuildList();
    // One whole frame runs first, so that its work on the new list isn't timed with the quads.
    host.Step();
    QuadBatch batch;
    for ([[maybe_unused]] auto round : state) {
        batch.Begin(Screen::Size());
        canvas.AddScreenQuads(batch);
    }
}
BENCHMARK(InterfaceQuads)->Unit(benchmark::kMicrosecond);

void InterfaceRayCast(benchmark::State& state) {
    HeadlessHost host;
    BuildList();
    host.Step();
    // Keeps the compiler from dropping a call whose result is otherwise unused.
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(Interface::TopHitAt({9, 950}));
}
BENCHMARK(InterfaceRayCast)->Unit(benchmark::kMicrosecond);

/// Loading a font and making the fields of 62 letters that were never drawn before.
void FirstUseOfAnAlphabet(benchmark::State& state) {
    // Optional, so that emplace can destroy the last round's host before it constructs the next;
    // two never exist at once.
    std::optional<HeadlessHost> host;
    QuadBatch batch;
    for ([[maybe_unused]] auto round : state) {
        // Setting up the host and the label is left out of the time, which covers only
        // AddScreenQuads.
        state.PauseTiming();
        host.emplace();
        Canvas& canvas = CreateCanvas("Canvas");
        AddLabel(canvas, "Text", Place::Fill(),
                 "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789");
        // No frame is stepped or drawn before this, so the timed call is the first to ask for the
        // label's quads.
        batch.Begin(Screen::Size());
        state.ResumeTiming();
        canvas.AddScreenQuads(batch);
    }
}
BENCHMARK(FirstUseOfAnAlphabet)->Unit(benchmark::kMillisecond);

}  // namespace
