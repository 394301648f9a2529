#pragma once

#include "game/data/identifiers.h"
#include "tools/playtest/modes/playthrough.h"

/// The real game, launched on a save that has everything unlocked and gold to spare.
struct Veteran : Playtest::Playthrough {
    explicit Veteran(int fps = 60);

    /// Each of these returns once the scene is there.
    void WaitForMenu();
    void EnterLevel(int level);
    void ReturnToMenu();

    /// Plays the battle as an attentive person would, until its result page is up.
    void Fight();
};

/// Whether that scene is the present one, with no change under way.
bool IsIn(SceneID scene);
