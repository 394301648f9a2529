#pragma once

#include <string>
#include <vector>

#include "game/data/identifiers.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver/finger.h"
#include "tools/playtest/modes/prepared_save.h"

/// The whole game in a headless engine. Write any saved progress first, then `Launch`.
class GameTest : public EngineTest {
public:
    /// The analytics file, a record an element: "level_start level=3" for an event, with its
    /// parameters in order, and "day_played:2" for a user property.
    static std::vector<std::string> AnalyticsRecords();

protected:
    /// Installs the game and runs until it has left the boot scene.
    void Launch();

    /// Launches into the menu as a player who has passed the tutorials and reached that level.
    void LaunchAtLevel(int level);

    /// Runs until that scene is loaded and no scene change is under way.
    void WaitForScene(SceneID scene);

    Finger finger{*host};
};
