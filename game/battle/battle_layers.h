#pragma once

#include "game/data/identifiers.h"

/// The battle's physics layers.
namespace BattleLayers {

inline constexpr int FallenEnemyTower = 1;
inline constexpr int Player = 8;  ///< The player's units, towers and projectiles.
inline constexpr int Enemy = 9;
inline constexpr int PlayerEye = 10;
inline constexpr int EnemyEye = 11;
inline constexpr int PlayerField = 12;  ///< The volumes that watch the player's half for invaders.
inline constexpr int EnemyField = 13;
inline constexpr int Ground = 14;
inline constexpr int FallenPlayerTower = 15;
inline constexpr int Selectable = 16;  ///< What a tap can pick.

constexpr int BodyOf(TeamID team) { return team == TeamID::PLAYER ? Player : Enemy; }
constexpr int EyeOf(TeamID team) { return team == TeamID::PLAYER ? PlayerEye : EnemyEye; }
constexpr int FieldOf(TeamID team) { return team == TeamID::PLAYER ? PlayerField : EnemyField; }
constexpr int FallenTowerOf(TeamID team) {
    return team == TeamID::PLAYER ? FallenPlayerTower : FallenEnemyTower;
}

/// Names the layers and says which of them meet.
void Install();

}  // namespace BattleLayers
