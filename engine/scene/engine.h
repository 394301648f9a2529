#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine_local.h"

inline namespace engine {

/// Where in a frame a module does its work. The components' own callbacks lie between these:
/// Input, scene loads, starts, {fixed callbacks, Triggers}, Pointer, frame callbacks, calls and
/// routines, Tweens, Navigation, Animators, late callbacks, destruction, Present, Commit, Draw.
enum class Phase {
    Input,  ///< Also where replies of workers and services are taken in.
    Triggers,
    Pointer,
    Sweeps,  ///< Fast triggers are tested along their moves, before Tweens and again after it.
    Tweens,
    TweenEnds,  ///< After the second Sweeps, so that a projectile hits before its flight is over.
    Navigation,
    Animators,
    Present,  ///< Layout, effects and sound; it runs whether or not anything is drawn.
    Commit,   ///< Also runs on backgrounding, on quit and after the last object is destroyed.
    Draw,
};

/// What the host supplies.
struct EngineSettings {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Clock::CalendarTime calendar;
    /// No window and no sound device, and frames do not follow the wall clock.
    bool headless = true;
};

/// One lifetime of the engine, made and stepped by a host. One may follow another in a process.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine is running.
    static Engine& Current();
    static bool Exists();

    const EngineSettings& Settings() const { return settings; }

    /// Has `work` run in that phase of every frame. A module calls this from the constructor of its
    /// `EngineLocal`, so that an engine pays only for the modules that are used.
    void During(Phase phase, std::function<void()> work);

    /// Runs one frame.
    void Step(double realSeconds);

    bool IsInFrame() const { return inFrame; }

    /// The host reports these. Components hear first, then the events' listeners.
    void SetPaused(bool value);
    void SetFocused(bool value);

    /// Asks the host to stop after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;

private:
    friend void AtEngineEnd(void (*release)());

    void Run(Phase phase);
    void RunFixedSteps();

    EngineSettings settings;
    std::array<Event<>, static_cast<int>(Phase::Draw) + 1> phases;
    std::vector<void (*)()> releases;
    double fixedTimeOwed = 0;
    bool inFrame = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

}  // namespace engine
