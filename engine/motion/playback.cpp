/*
 * Lists the enabled playbacks and advances each in the Animators phase, by the clock it chose
 * times its own speed.
 */
#include "engine/motion/playback.h"

#include "engine/scene/engine.h"
#include "engine/scene/roster.h"

inline namespace engine {

struct Playback::Running : Roster<Playback> {
    Running() {
        Engine::Current().During(Phase::Animators, [this] { ForEach(Step); });
    }

    static void Step(Playback& playback) {
        const float seconds = playback.realTime ? Clock::RealDelta() : Clock::Delta();
        playback.Advance(seconds * playback.speed);
    }
};

// An override must call these too, or its object is not advanced, or stays listed after it is
// disabled.
void Playback::OnEnable() { EngineLocal<Running>().Add(*this); }
void Playback::OnDisable() { EngineLocal<Running>().Remove(*this); }

}  // namespace engine
