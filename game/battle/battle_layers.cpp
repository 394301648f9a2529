/*
 * Names the layers of bodies and eyes and sets which layers meet. Each pair joins one side's body,
 * eye or field with the other side's body, so no pair lies within one side.
 */
#include "game/battle/battle_layers.h"

#include "engine/physics/layers.h"
#include "game/data/game_constant.h"

void BattleLayers::Install() {
    Layers::SetName(Player, GameConstant::PLAYER_LAYER);
    Layers::SetName(Enemy, GameConstant::ENEMY_LAYER);
    Layers::SetName(PlayerEye, GameConstant::PLAYER_EYE_LAYER);
    Layers::SetName(EnemyEye, GameConstant::ENEMY_EYE_LAYER);

    Layers::LetMeet(Player, Enemy);
    Layers::LetMeet(PlayerEye, Enemy);
    Layers::LetMeet(EnemyEye, Player);
    Layers::LetMeet(PlayerField, Enemy);
    Layers::LetMeet(EnemyField, Player);
}
