#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/veteran.h"
#include "engine/scene/engine.h"
#include "game/screens/ui_manager.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Runs and draws frames by the wall clock, as a window on a 60 Hz display does.
class Display {
public:
    explicit Display(HeadlessHost& host) : host(host) {}

    /// Returns as soon as the scene's first frame has been drawn.
    void RunUntilIn(SceneID scene) {
        while (!IsIn(scene)) Step();
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) Step();
    }

private:
    void Step() {
        std::this_thread::sleep_until(lastFrame + Duration(1.0 / 60));
        const auto now = WallClock::now();
        Engine::Current().Step(Duration(now - std::exchange(lastFrame, now)).count());
        host.Draw();
    }

    HeadlessHost& host;
    WallClock::time_point lastFrame = WallClock::now();
};

double SecondsSince(WallClock::time_point start) {
    return Duration(WallClock::now() - start).count();
}

/// From no engine to the menu's first frame. Run alone, it includes loading the driver.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = WallClock::now();
        Veteran game;
        Display(game.host).RunUntilIn(SceneID::LOBBY_SCENE);
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(Launch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the request to the new scene's first frame, into the battle and back by turns.
void SceneChange(benchmark::State& state) {
    constexpr int FramesBetween = 60;
    Veteran game;
    Display display(game.host);
    display.RunUntilIn(SceneID::LOBBY_SCENE);

    double worst = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        display.Run(FramesBetween);
        const bool toBattle = IsIn(SceneID::LOBBY_SCENE);
        const auto start = WallClock::now();
        UIManager& screens = *UIManager::Instance();
        toBattle ? screens.OnLoadGamePlayScene() : screens.OnLoadMainMenuScene();
        display.RunUntilIn(toBattle ? SceneID::BATTLE_SCENE : SceneID::LOBBY_SCENE);

        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(SceneChange)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
