#pragma once

/// The splash screen, and the managers that live as long as the game.
void BuildBootScene();
