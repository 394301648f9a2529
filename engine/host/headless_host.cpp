/*
 * Drives an engine without a window by stepping it with a constant frame time. Run and RunUntil
 * both come down to Step, and drawing goes through a view that is made on first use.
 */
#include "engine/host/headless_host.h"

#include <cmath>

#include "engine/host/input.h"
#include "engine/host/offscreen_view.h"
#include "engine/host/screen.h"

inline namespace engine {

// The member ownFolder is declared before the engine, so it can be filled while the engine is
// being built and is removed only after the engine is gone.
HeadlessHost::HeadlessHost(const HeadlessSettings& settings)
    : engine({.dataFolder =
                  settings.dataFolder.empty() ? ownFolder.emplace().Path() : settings.dataFolder,
              .seed = settings.seed,
              .calendar = settings.calendar}),
      frameSeconds(1.0 / settings.fps) {
    Screen::SetSize(settings.size);
}

// Defined here because the header only declares OffscreenView, which unique_ptr must know in full
// to delete.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(frameSeconds);
}

void HeadlessHost::Run(double seconds) {
    // A partial frame counts as a whole one. The small allowance keeps a rounding error from
    // adding a frame: 0.1 seconds at 60 fps is 6 steps, even if the division comes out slightly
    // above 6.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4)));
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = Clock::RealNow() + limitSeconds;
    while (!condition()) {
        if (Clock::RealNow() >= deadline) return false;
        Step();
    }
    return true;
}

void HeadlessHost::SetInBackground(bool inBackground) {
    if (inBackground) InputFeed::CancelAll();
    engine.SetFocused(!inBackground);
    engine.SetPaused(inBackground);
}

FrameStats HeadlessHost::Draw() { return View().Draw(1); }
Bitmap HeadlessHost::Screenshot(int supersampling) { return View().Capture(supersampling); }

OffscreenView& HeadlessHost::View() {
    if (!view) view = std::make_unique<OffscreenView>();
    return *view;
}

}  // namespace engine
