#pragma once

#include "game/scenes/battle/tutorial_targets.h"

class CameraRotation;
class GameManager;
class Spawner;

/// Builds the two sides (houses, teams, formations and the computer's mind) and the overlay that
/// the player commands them from, and hands the controller and the spawner their references.
TutorialTargets BuildSidesAndOverlay(GameManager& manager, Spawner& spawner, CameraRotation& view);
