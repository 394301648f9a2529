/*
 * Runs one engine lifetime. The constructor claims the process-wide pointer and resets clock and
 * random seed; Step then advances time and raises the phases that modules joined through During,
 * in a fixed order between the world's callbacks. The destructor destroys the world's objects
 * before running what AtEngineEnd collected.
 */
#include "engine/scene/engine.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

inline namespace engine {
namespace {
Engine* current = nullptr;
}

void AtEngineEnd(void (*release)()) { Engine::Current().releases.push_back(release); }

Engine::Engine(EngineSettings settings) : settings(std::move(settings)) {
    // The destructor does not run after a throw here, so the running engine keeps its place.
    if (current) throw Error("Only one engine can run at a time.");
    current = this;
    Clock::Reset();
    Clock::SetCalendar(this->settings.calendar);
    Random::Seed(this->settings.seed);
    World::Current();
}

Engine::~Engine() {
    World::Current().TellQuit();
    quitting.Raise();
    Run(Phase::Commit);
    World::Current().DestroyEverything();
    Run(Phase::Commit);
    // A local registers only after its constructor has finished, so newest first ends it before
    // the locals that constructor used.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    // Cleared last, because releases may still ask for the running engine.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("No engine is running.");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::During(Phase phase, std::function<void()> work) {
    At(phases, phase).Add(std::move(work));
}

void Engine::Step(double realSeconds) {
    World& world = World::Current();
    inFrame = true;
    Clock::Advance(realSeconds);

    Run(Phase::Input);
    Scenes::AdvanceLoads();
    RunFixedSteps();
    Run(Phase::Pointer);
    world.RunFrameCallbacks();
    world.scheduler.Run();
    Run(Phase::Sweeps);
    Run(Phase::Tweens);
    Run(Phase::Sweeps);
    Run(Phase::TweenEnds);
    Run(Phase::Navigation);
    Run(Phase::Animators);
    world.RunLateCallbacks();
    world.DestroyDue();
    world.StartPending();
    Run(Phase::Present);
    Run(Phase::Commit);
    Run(Phase::Draw);

    world.FreeDestroyed();
    inFrame = false;
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    World::Current().TellPause(value);
    pauseChanged.Raise(value);
    Run(Phase::Commit);
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    World::Current().TellFocus(value);
    focusChanged.Raise(value);
}

void Engine::Run(Phase phase) { At(phases, phase).Raise(); }

void Engine::RunFixedSteps() {
    World& world = World::Current();
    world.StartPending();
    // Fixed callbacks see the fixed step as their delta. With a step of 0.02 and nothing owed, a
    // frame of 0.05 runs two rounds and leaves 0.01 for the next.
    const float frameDelta = std::exchange(Clock::state.delta, Clock::FixedStep);
    for (fixedTimeOwed += frameDelta; fixedTimeOwed >= Clock::FixedStep;
         fixedTimeOwed -= Clock::FixedStep) {
        world.RunFixedCallbacks();
        Run(Phase::Triggers);
    }
    Clock::state.delta = frameDelta;
}

}  // namespace engine
