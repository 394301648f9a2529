#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/veteran.h"
#include "engine/base/error.h"
#include "engine/host/input.h"
#include "engine/scene/engine.h"
#include "game/battle/game_manager.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/spawner.h"
#include "game/data/game_constant.h"
#include "tests/support/allocation_count.h"

namespace {

/// Counts what the quiet frames of a battle allocate: those in which no unit, projectile or other
/// object comes or goes, and the battle neither starts nor ends.
class QuietFrameWatch {
public:
    QuietFrameWatch() {
        Engine::Current().During(Phase::Input, [this] { BeginFrame(); });
        Engine::Current().During(Phase::Draw, [this] { EndFrame(); });
    }

    int quietFrames = 0;
    int allocatingFrames = 0;
    std::int64_t allocations = 0;
    std::int64_t allocationsOnPress = 0;  ///< Those of them made while a finger was down.

private:
    using Census = std::array<std::int64_t, 7>;

    static bool IsFighting() {
        const Ref<GameManager> battle = GameManager::Instance();
        return battle && battle->GetGameState() == GameState::BATTLE;
    }

    static Census TakeCensus() {
        std::int64_t onField = 0;
        for (const auto& unit : GameUnitPoolContainer::Instance()->GetActiveList()) {
            onField += unit->Object().InstanceId();
        }
        const Spawner& spawner = *Spawner::Instance();
        const GameManager& battle = *GameManager::Instance();
        return {onField,
                SceneObject::LiveCount(),
                std::ssize(spawner.UnitsOf(TeamID::PLAYER)),
                std::ssize(spawner.UnitsOf(TeamID::ENEMY)),
                spawner.PlayerPoint() + spawner.EnemeyPoint(),
                battle.PlayerAge(),
                battle.NpcAge()};
    }

    void BeginFrame() {
        wasFighting = IsFighting();
        if (wasFighting) censusBefore = TakeCensus();
        allocationsBefore = AllocationCount();
    }

    void EndFrame() {
        const std::int64_t allocated = AllocationCount() - allocationsBefore;
        if (!wasFighting || !IsFighting() || TakeCensus() != censusBefore) return;
        ++quietFrames;
        allocatingFrames += allocated > 0;
        allocations += allocated;
        if (!Input::Touches().empty()) allocationsOnPress += allocated;
    }

    bool wasFighting = false;
    Census censusBefore{};
    std::int64_t allocationsBefore = 0;
};

/// Real battles, played by presses, beginning with the first after launch.
void QuietFrames(benchmark::State& state) {
    Veteran game;
    QuietFrameWatch watch;
    game.WaitForMenu();
    for (int level = GameConstant::MaxLevel; [[maybe_unused]] const auto iteration : state) {
        game.EnterLevel(std::exchange(level, level - 4));
        game.Fight();
    }
    state.counters["frames"] = watch.quietFrames;
    state.counters["allocs"] = static_cast<double>(watch.allocations);
    state.counters["allocs_on_press"] = static_cast<double>(watch.allocationsOnPress);
    state.counters["allocating_frames"] = watch.allocatingFrames;
}
BENCHMARK(QuietFrames)->Iterations(4)->Unit(benchmark::kMillisecond);

/// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    throw Error("The process's status has no {}", field);
}

/// Fifty whole battles with the menu between them, drawn now and then. Run it alone, or it counts
/// what other benchmarks left behind.
void ResidentMemory(benchmark::State& state) {
    constexpr int FramesPerDrawing = 120;
    Veteran game(30);
    Engine::Current().During(Phase::Draw, [&game] {
        const bool isMenu = !GameManager::Instance();
        if (isMenu || Clock::Frame() % FramesPerDrawing == 0) game.host.Draw();
    });
    game.WaitForMenu();

    for (int battles = 0; [[maybe_unused]] const auto iteration : state) {
        game.EnterLevel(GameConstant::MaxLevel - battles % 10);
        game.Fight();
        game.ReturnToMenu();
        game.finger.Wait(0.5);
        if (++battles % 10 == 0) {
            state.counters[fmt::format("mb_after_{}", battles)] = Megabytes("VmRSS:");
        }
    }
    state.counters["peak_mb"] = Megabytes("VmHWM:");
}
BENCHMARK(ResidentMemory)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
