#pragma once

#include <functional>

#include "engine/host/headless_host.h"
#include "game/scenes/game.h"
#include "tools/playtest/driver/finger.h"

namespace Playtest {

/// The real game, just launched in a headless host, with a finger on it.
struct Playthrough {
    /// `prepare` may write a save for the game to find.
    explicit Playthrough(const HeadlessSettings& settings,
                         const std::function<void()>& prepare = {})
        : host(settings) {
        if (prepare) prepare();
        InstallGame();
    }

    HeadlessHost host;
    Finger finger{host};
};

}  // namespace Playtest
