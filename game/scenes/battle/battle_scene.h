#pragma once

/// The battlefield of the playing level, with its overlay.
void BuildBattleScene();
