/*
 * Checks a mixed set of helpers: service lookup, type scans, waits, scene loading, diagnostics,
 * events and debug drawing. Most tests set something going, advance the host by frames or seconds
 * and then look at what callbacks recorded. Run lengths are chosen just before and just after the
 * moment an effect is due, so a change in timing shows on one side or the other.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/host/screen.h"
#include "engine/render/debug_lines.h"
#include "framework/core/diagnostics/benchmark.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "framework/core/diagnostics/display_fps.h"
#include "framework/core/drawing/debug_draw.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/locator/service_locator_lazy.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/types/type_utils.h"
#include "framework/core/utilities/misc_helper.h"
#include "framework/core/waits/custom_wait.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Zentha::Common;
using Toolbox = EngineTest;

struct IShop {
    virtual ~IShop() = default;
    virtual int Visits() const = 0;
};

struct Stall : IShop {
    // A fixed -1 cannot be mistaken for a Market's count, which starts at 0.
    int Visits() const override { return -1; }
};

// Counts the scene notices it receives, so its number tells a kept instance from a new one.
struct Market : Component, IShop, IMultiSceneSingleton {
    int Visits() const override { return visits; }
    Routine HandleNewSceneLoaded() override {
        ++visits;
        co_return;
    }
    int visits = 0;
};

TEST_F(Toolbox, TheLocatorKeepsSceneSingletonsThroughAResetAndReplacesDestroyedOnes) {
    ServiceLocatorLazy& locator = ServiceLocatorLazy::Instance();
    locator.RegisterSingleton<IShop, Market>();
    locator.RegisterTransient<Stall, Stall>();
    // With true the locator looks without creating, so nothing is found yet.
    EXPECT_FALSE(locator.Resolve<IShop>(true));
    // Creating the Market already delivers one scene notice, hence 1 and not 0.
    EXPECT_EQ(locator.Resolve<IShop>()->Visits(), 1);
    EXPECT_NE(locator.Resolve<Stall>().Get(), locator.Resolve<Stall>().Get());

    // The reset forgets the Stall registration but keeps the Market because it is a multi-scene
    // singleton. The same instance then counts its second notice.
    locator.Reset();
    locator.HandleNewSceneLoaded();
    EXPECT_FALSE(locator.Resolve<Stall>());
    EXPECT_EQ(locator.Resolve<IShop>()->Visits(), 2);

    SceneObject::FindAnywhere<Market>()->Object().DestroyNow();
    // The Market was destroyed without telling the locator. This lookup throws, while the plain
    // one below makes a fresh Market whose count is back at 1.
    EXPECT_THROW(locator.ResolveUnSafe<IShop>(), Error);
    EXPECT_EQ(locator.Resolve<IShop>()->Visits(), 1);
}

TEST_F(Toolbox, TypeScansMakeEveryConcreteClass) {
    // IShop is registered too but is abstract, so the scan must pass over it.
    TypeRegistry::Instance().Add<IShop>("Town");
    TypeRegistry::Instance().Add<Market, IShop>("Town");
    TypeRegistry::Instance().Add<Stall, IShop>("Town").methods = {{"Visits", "int Visits()"}};
    std::vector<int> visits;
    for (const auto shop : Utils::GetAllClass<IShop>()) visits.push_back(shop->Visits());
    // The results come in the order of registration. The Market shows 0 because a scan, unlike the
    // locator, sends no scene notice.
    EXPECT_EQ(visits, (std::vector{0, -1}));
    EXPECT_EQ(DebugDraw::MethodsOfObject<IShop>(Stall()), "Visits\n");
}

TEST_F(Toolbox, AWaitBreaksOnceEvenInItsFirstStepAndMayDestroyItself) {
    std::string calls;
    auto wait = std::make_unique<CustomWait>();
    wait->waitTime = 1;
    wait->offsetTime = 0.25f;
    wait->breakCondition = [] { return true; };
    wait->onBreak = [&] { calls += "break "; };
    // Destroys the wait from inside its own callback, so the wait must not touch its members once
    // this returns.
    wait->onComplete = [&] { wait.reset(); };
    wait->Run();
    host->Run(2);
    // The condition holds from the very first step, and the break is still reported once in two
    // seconds. Completion did not run, or the wait used below would be gone.
    EXPECT_EQ(calls, "break ");

    wait->breakCondition = nullptr;
    wait->Run();
    // The offset shortens the wait to 1 - 0.25 = 0.75 seconds: it is still there after 0.7 and
    // gone after 0.8.
    host->Run(0.7);
    EXPECT_TRUE(wait);
    host->Run(0.1);
    EXPECT_FALSE(wait);
}

TEST_F(Toolbox, ALoadWithAFixedTimeRisesFromZeroToOneBeforeTheSceneAppears) {
    const int scene = Scenes::Register("Cave", [] {});
    std::vector<float> progress;
    SceneLoader::LoadScene("Cave", false, true, [&](float p) { progress.push_back(p); }, {}, 3);
    // The last argument sets a duration of 3 seconds, so the scene is absent at 2.9 and there at
    // 3.1.
    host->Run(2.9);
    EXPECT_FALSE(Scenes::IsLoaded(scene));
    host->Run(0.2);
    EXPECT_TRUE(Scenes::IsLoaded(scene));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(std::pair(progress.front(), progress.back()), std::pair(0.0f, 1.0f));
}

TEST_F(Toolbox, ASceneWaitsForItsCallerToShowItAndTakesItsObjectsAlongWhenUnloaded) {
    Scenes::Register("Cave", [] { SceneObject::Create("Bat"); });
    int completions = 0;
    const auto count = [&] { ++completions; };
    const auto load = SceneLoader::LoadScene("Cave", true, /*autoActive=*/false, {}, count);
    host->Run(1);
    // Completion is reported once the scene is ready, although it is still held back and its
    // objects do not exist yet.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SceneObject::FindNamed("Bat"));
    // The caller lets the scene appear by clearing this flag on the handle it was given.
    load->heldBack = false;
    host->Run(1);
    EXPECT_TRUE(SceneObject::FindNamed("Bat"));

    SceneLoader::UnloadScene("Cave", {}, count);
    ASSERT_TRUE(host->RunUntil([&] { return completions == 2; }));
    EXPECT_FALSE(SceneObject::FindNamed("Bat"));
    // Nothing is left to unload, so there is no handle, but the completion callback still runs and
    // makes the count 3.
    EXPECT_FALSE(SceneLoader::UnloadScene("Cave", {}, count));
    EXPECT_EQ(completions, 3);
}

TEST_F(Toolbox, UnloadingASceneThatIsNotLoadedCompletesAtOnceWhetherItIsKnownOrNot) {
    Scenes::Register("Cave", [] {});
    using Unload = std::function<std::shared_ptr<SceneLoad>(SceneLoader::ProgressCallback,
                                                            std::function<void()>)>;
    struct Case {
        const char* scene;
        Unload unload;
    };
    // Covers a known scene that is not loaded, an unknown name and indices above and below the
    // valid range, for both the name and the index form. Callers can thus rely on one progress of
    // 1 and one completion before the call returns. The first field serves just to label failures.
    for (const auto& [scene, unload] : {
             Case{"Cave", [](auto p, auto c) { return SceneLoader::UnloadScene("Cave", p, c); }},
             Case{"Nowhere",
                  [](auto p, auto c) { return SceneLoader::UnloadScene("Nowhere", p, c); }},
             Case{"7", [](auto p, auto c) { return SceneLoader::UnloadScene(7, p, c); }},
             Case{"-1", [](auto p, auto c) { return SceneLoader::UnloadScene(-1, p, c); }},
         }) {
        std::vector<float> progress;
        int completions = 0;
        EXPECT_FALSE(unload([&](float p) { progress.push_back(p); }, [&] { ++completions; }))
            << scene;
        EXPECT_EQ(progress, std::vector{1.0f}) << scene;
        EXPECT_EQ(completions, 1) << scene;
    }
}

TEST_F(Toolbox, TheShownFrameTimeClosesATenthOfTheGapEachFrame) {
    const DisplayFPS& display = SceneObject::Create().Add<DisplayFPS>();
    host->Step(2);
    // The shown time starts at 0 and closes a tenth of the gap each frame: 0.1 after the first,
    // then 0.1 + 0.9 * 0.1 = 0.19.
    EXPECT_NEAR(display.DeltaTime(), 0.19 * host->FrameSeconds(), 1e-6);
}

TEST_F(Toolbox, ReportsGiveTheRealMemoryAndSafeArea) {
    // Expects five lines, each with a label, a bracketed tag and whole megabytes, and a resident
    // figure that is not zero.
    EXPECT_THAT(MiscHelper::LogMemoryUsages(false),
                testing::AllOf(testing::MatchesRegex("(\n[^\n]+\\[[a-z]+\\]: [0-9]+mb){5}"),
                               testing::Not(testing::HasSubstr("[resident]: 0mb"))));

    DevSetting::Instance().SetEnableLog(true);
    Screen::SetSafeArea({{0, 20}, {540, 900}});
    MiscHelper::LogScreenSafeArea();
    EXPECT_TRUE(log.Contains("Top: (width:0, height:30)\nOffset Bottom: (width:0, height:-10)"));
}

TEST_F(Toolbox, ASecondBenchmarkStartsAfresh) {
    std::vector<int> rates;
    const auto note = [&](int fps, int low, int high) { rates = {fps, low, high}; };
    Benchmark::Instance()->StartBenchmark(1.9f, note, 1);
    host->Run(3);
    EXPECT_EQ(rates, (std::vector{60, 60, 60}));
    Benchmark::Instance()->StartBenchmark(0.5f, note, 1);
    // The run is over 1 + 0.5 seconds after its start, so at 1.4 the first run's rates still stand
    // and at 1.6 the new ones have arrived. They hold no 60, so nothing was carried over from the
    // first run.
    host->Run(1.4);
    EXPECT_EQ(rates, (std::vector{60, 60, 60}));
    host->Run(0.2);
    EXPECT_EQ(rates, (std::vector{0, 1000, 0}));
}

TEST_F(Toolbox, NamedEventsReachTheirListenersAndQueuedOnesRunOnce) {
    SceneObject::Create().Add<EventManager>();
    int calls = 0;
    const ListenerId id = EventManager::StartListening("ping", [&] { ++calls; });
    // The queued call runs in one of the following frames and then leaves the queue: three steps
    // raise the event once. The trigger after StopListening adds nothing, so the total stays 1.
    EventManager::AddEventNextFrame([] { EventManager::TriggerEvent("ping"); });
    host->Step(3);
    EventManager::StopListening("ping", id);
    EventManager::TriggerEvent("ping");
    EXPECT_EQ(calls, 1);
}

TEST_F(Toolbox, ShapesIgnoreTheDrawSwitchButAFieldOfViewObeysItAndStopsAtObstacles) {
    SceneObject& wall = SceneObject::Create();
    wall.SetPosition({0, 0, 3});
    wall.Add<SphereCollider>();
    const DebugDraw::FOVInfo view{SceneObject::Create(), 90, 10, Colors::Red, LayerSet::All()};
    // Drawing is still switched off, so this adds no lines and the count below is the capsule's
    // alone.
    DebugDraw::DrawFOV(view);
    DebugDraw::DrawCapsule(Vec3(0, -1, 0), Vec3(0, 1, 0), 2.0f);
    EXPECT_EQ(DebugLines::Showing().size(), 2 * 91 + 4 + 200u);
    // The ends lie 2 apart, less than twice the radius, so the capsule shrinks to a sphere around
    // the origin with every line ending at distance 2.
    for (const DebugLine& line : DebugLines::Showing()) EXPECT_NEAR(glm::length(line.to), 2, 1e-4);

    // A step clears the lines of the previous frame, so the next count starts from nothing.
    host->Step();
    DevSetting::Instance().SetEnableDraw(true);
    DebugDraw::DrawFOV(view);
    ASSERT_EQ(DebugLines::Showing().size(), 19u);
    // The 19 lines fan out over 90 degrees, 5 apart. The first points 45 degrees to the left and
    // runs its full length: -10 * sin(45°) = -7.071.
    EXPECT_NEAR(DebugLines::Showing()[0].to.x, -7.071, 1e-3);
    // The middle line looks straight ahead and stops at the near side of the wall, half a unit
    // before its centre at 3.
    EXPECT_NEAR(DebugLines::Showing()[9].to.z, 2.5, 1e-3);
}

}  // namespace
