#pragma once

#include "engine/host/headless_host.h"
#include "game/scenes/game.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {

/// The real game, just launched in a headless host, with a finger on it.
struct Playthrough {
    explicit Playthrough(const HeadlessSettings& settings) : host(settings) { InstallGame(); }

    HeadlessHost host;
    Finger finger{host};
};

}  // namespace Playtest
