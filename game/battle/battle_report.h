#pragma once

class GameManager;

/// What the start and the end of a battle tell the analytics service.
namespace BattleReport {

void BattleStarted(int level);
void LevelPassed(int level);
void HighestLevelWon(int level);
void BattleEnded(const GameManager& battle, int level);

}  // namespace BattleReport
