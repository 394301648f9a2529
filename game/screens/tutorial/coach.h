#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/tutorial/demo_home_tutorials_manager.h"
#include "framework/ui/tutorial/main_panel.h"

/// The moves that the level tutorials are written in. Each lesson lasts until the player has
/// completed one step, and leaves the battle running. A prompt's board and hole stay up for the
/// next lesson to take over, unless the script clears them.
///
/// Steps completed between lessons count too: each lets one later lesson pass at once.
class Coach {
public:
    /// What the guide board says, and how high it is.
    struct Line {
        std::string_view text;
        float height;
        /// Moves a prompt's board from the guider to the manager, above the focus overlay.
        bool overFocus = false;
    };

    /// A hole onto the battlefield, in canvas units.
    struct Spot {
        Ref<SceneObject> place;
        Vec2 size;
        float lift = 0;
    };

    /// Blocks the player's input, and counts the tutorial's steps from here on.
    explicit Coach(Zentha::Demo::DemoChainTutorial& tutorial);

    /// Puts a line on the board, and waits for nothing.
    void ShowGuide(Line line);

    /// Shows a line until the player presses anywhere.
    Routine Say(Line line);
    Routine PauseAndSay(Line line);

    /// Shrinks the hole onto a target, then holds the battle still until the player presses it.
    /// Input is blocked afterwards.
    Routine PointAt(Spot spot, Line line);
    Routine PointAt(Ref<Rectangle> control, Line line);

    /// Waits for something to happen in the battle. It sets `isWaiting`, for the script to clear.
    Routine WaitFor(std::function<bool()> condition);

    void Block() { manager->BlockInput(true); }
    void Unblock() { manager->BlockInput(false); }

    /// Hides the main panel, after which no more can be said.
    void Leave(std::function<void()> whenGone = {});

    /// Takes away whatever is on screen of a lesson.
    void Clear();

private:
    void Prompt(Line line);
    Routine NextStep();
    Routine FinishPointing();

    Ref<Zentha::Demo::DemoChainTutorial> tutorial;
    Ref<Zentha::Demo::DemoHomeTutorialsManager> manager;
    Ref<Zentha::Demo::MainPanel> panel;
    Ref<Zentha::Components::MessageWithPointer> board;
    int stepsSeen;
};
