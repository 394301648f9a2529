#pragma once

class EnemyTeamController;
class TeamController;

/// The field's corners and both teams' formation fields.
void AddTeamArea();

/// Each with its hero point and the two volumes that watch its half for invaders.
TeamController& AddPlayerTeam();
EnemyTeamController& AddEnemyTeam();
