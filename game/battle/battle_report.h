#pragma once

class GameManager;

/// What the end of a battle tells the analytics service.
namespace BattleReport {

void LevelPassed(int level);
void HighestLevelWon(int level);
void BattleEnded(const GameManager& battle, int level);

}  // namespace BattleReport
