#include <algorithm>
#include <chrono>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/veteran.h"
#include "engine/scene/engine.h"
#include "game/battle/game_manager.h"
#include "game/battle/houses/house.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/spawner.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/hero.h"
#include "game/battle/units/tower.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"
#include "game/screens/ui_manager.h"

namespace {

double MillisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Times every frame on one clock, to find those that stand out from their neighbours.
class HitchLog {
public:
    struct Hitch {
        double milliseconds = 0;
        std::string during;
    };

    explicit HitchLog(clockid_t clock) : clock(clock) {}

    void BeginFrame() { start = MillisecondsOn(clock); }

    /// A frame with no name is only a neighbour.
    void EndFrame(const std::string& during) {
        times.push_back(MillisecondsOn(clock) - start);
        names.push_back(during);
    }

    /// The most that a frame took over the usual frame before it or after it, whichever is dearer:
    /// what a page costs for as long as it is open is no hitch.
    Hitch Worst() const {
        constexpr std::size_t Neighbours = 15;
        const std::span all(times);
        Hitch worst;
        for (std::size_t i = Neighbours; i + Neighbours < all.size(); ++i) {
            const double usual = std::max(Median(all.subspan(i - Neighbours, Neighbours)),
                                          Median(all.subspan(i + 1, Neighbours)));
            if (!names[i].empty() && all[i] - usual > worst.milliseconds) {
                worst = {all[i] - usual, names[i]};
            }
        }
        return worst;
    }

private:
    static double Median(std::span<const double> values) {
        std::vector sorted(values.begin(), values.end());
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }

    clockid_t clock;
    double start = 0;
    std::vector<double> times;
    std::vector<std::string> names;
};

/// Shows each page, unit and effect for the first time, drawing every frame.
class Premiere {
public:
    Premiere() {
        Engine::Current().During(Phase::Input, [this] {
            wallTime.BeginFrame();
            threadTime.BeginFrame();
        });
        Engine::Current().During(Phase::Draw, [this] {
            game.host.Draw();
            wallTime.EndFrame(showing);
            threadTime.EndFrame(showing);
        });
    }

    void Play() {
        game.WaitForMenu();
        Watch("the menu", 1);
        ShowMenu();
        EnterBattle();
        ShowHouses();
        ShowUnits();
        ShowEnd(TeamID::ENEMY);
        EnterBattle();
        ShowEnd(TeamID::PLAYER);
    }

    HitchLog wallTime{CLOCK_MONOTONIC};
    HitchLog threadTime{CLOCK_THREAD_CPUTIME_ID};

private:
    void Watch(std::string what, double seconds = 0.6) {
        showing = std::move(what);
        game.finger.Wait(seconds);
    }

    void Tap(const std::string& control, double seconds = 0.6) {
        showing = control;
        game.finger.TapWhenReady(control);
        game.finger.Wait(seconds);
    }

    void ShowMenu() {
        for (const char* control : {"OpenSettings", "SettingsClose", "OpenGift", "DailyGiftClaim",
                                    "OpenMap", "MapBack", "TabUnits"}) {
            Tap(control);
        }
        for (const UnitID unit : AllUnits) {
            if (unit == UnitID::HERO_1) Tap("TabHeroes");
            Tap(fmt::format("Card_{}", NameOf(unit)), 0.4);
            if (game.finger.CanTap("HeroClose")) Tap("HeroClose", 0.4);
        }
        Tap("TabShop");
        Tap("Buy_CHEST_3", 1.5);
        Tap("Open_CHEST_3", 8);
        Tap("ChestClose");
    }

    /// The change of scene has a limit of its own.
    void EnterBattle() {
        showing.clear();
        game.EnterLevel(GameConstant::MaxLevel);
        Watch("the field");
        for (const char* control : {"Play", "Pause", "Resume", "Stance"}) Tap(control);
    }

    void ShowHouses() {
        HouseControls& own = GameManager::Instance()->HousesOf(TeamID::PLAYER);
        for (const Ref<House>& house : own.houses) {
            showing = house->Object().Name();
            game.finger.TapInWorld(house->Position() + 3.0f * Axis::Up);
            game.finger.Wait(0.6);
        }
        while (own.Level() + 1 < GameConstant::MAX_AGE) {
            Do("an age-up", [&own] { own.UpgradeLevelDone(); });
        }
    }

    /// They meet in the middle of the field, where each strikes, shoots and falls.
    void ShowUnits() {
        GameData& data = GameData::Current();
        auto& rows = data.battleGameData.playerUnitDatas;
        rows.clear();
        for (const UnitID unit : AllUnits)
            rows.push_back(data.talentTreeData.GetUpgradeData(unit, 1));
        data.battleGameData.enemyUnitDatas = rows;

        Spawner& spawner = *Spawner::Instance();
        spawner.ControllerOf(TeamID::ENEMY).Attack();
        for (const UnitID unit : AllUnits) {
            if (unit == UnitID::MINER) continue;
            Do(std::string(NameOf(unit)), [&] {
                spawner.Spawn(unit, {0, 0, -5}, TeamID::PLAYER);
                spawner.Spawn(unit, {0, 0, 5}, TeamID::ENEMY);
            });
        }
        Watch("the fight", 12);
    }

    void ShowEnd(TeamID loser) {
        for (const int house : {0, 2, Spawner::KeyTowerIndex}) {
            Tower& tower = *At(Spawner::Instance()->TowersOf(loser), house);
            Do("a burning house", [&tower] { tower.TakeData(tower.HP() * 9 / 10); });
            Do("a falling house", [&tower] { tower.TakeData(tower.HP()); });
        }
        Watch(loser == TeamID::ENEMY ? "the victory page" : "the defeat page", 9);
    }

    /// Makes the change within a frame, so that it is timed.
    void Do(std::string what, std::function<void()> change) {
        GameManager::Instance()->CallAfter(0, std::move(change));
        Watch(std::move(what));
    }

    Veteran game;
    std::string showing;
};

/// The time is the worst hitch by the wall clock. `thread_ms` is the worst in the game thread's own
/// time, which a busy machine disturbs less. Run it alone, or the driver is already warm.
void FirstUse(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Premiere premiere;
        premiere.Play();
        const auto wall = premiere.wallTime.Worst();
        const auto thread = premiere.threadTime.Worst();
        state.SetIterationTime(wall.milliseconds / 1000);
        state.counters["thread_ms"] = thread.milliseconds;
        state.SetLabel(fmt::format("{}; {}", wall.during, thread.during));
    }
}
BENCHMARK(FirstUse)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
