#pragma once

#include <string>
#include <vector>

#include "tests/support/engine_test.h"

/// The whole game in a headless engine. Write any saved progress first, then `Launch`.
class GameTest : public EngineTest {
protected:
    /// Installs the game and runs until it has left the boot scene.
    void Launch();

    /// The analytics file, a record an element: "level_start level=3" for an event, with its
    /// parameters in order, and "day_played:2" for a user property.
    static std::vector<std::string> AnalyticsRecords();
};
