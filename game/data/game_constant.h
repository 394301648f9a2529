#pragma once

#include <string_view>

#include "game/data/identifiers.h"

namespace GameConstant {

// Physics layers.
inline constexpr std::string_view PLAYER_LAYER = "Player";
inline constexpr std::string_view ENEMY_LAYER = "Enemy";
inline constexpr std::string_view ENEMY_EYE_LAYER = "EnemyEye";
inline constexpr std::string_view PLAYER_EYE_LAYER = "PlayerEye";

// Animator parameters.
inline constexpr std::string_view WALK_ANIMATION_STATE = "IsWalk";
inline constexpr std::string_view IDLE_ANIMATION_STATE = "IsIdle";
inline constexpr std::string_view ATTACK_ANIMATION_STATE = "IsAttack";
inline constexpr std::string_view MINING_ANIMATION_STATE = "IsMining";
inline constexpr std::string_view BACKHOME_ANIMATION_STATE = "IsBackHome";
inline constexpr std::string_view RUN_ANIMATION_STATE = "IsRun";
inline constexpr std::string_view DEATH_ANIMATION_STATE = "IsDeath";
inline constexpr std::string_view VICTORY_ANIMATION_STATE = "IsVictory";
inline constexpr std::string_view FAIL_ANIMATION_STATE = "IsFailure";
inline constexpr std::string_view SKILL_1_ANIMATION_STATE = "IsSkill_1";
inline constexpr std::string_view ANIMATION_SPEED_PARAMETER = "Speed";

// Ids of the units' substates.
inline constexpr std::string_view IDLE_SUBSTATE_ID = "idle_substate";
inline constexpr std::string_view FIND_MINE_SUBSTATE_ID = "find_mine_substate";
inline constexpr std::string_view MINING_SUBSTATE_ID = "mining_substate";
inline constexpr std::string_view MOVE_TO_MINE_SUBSTATE_ID = "move_to_mine_substate";
inline constexpr std::string_view ATTACK_SUBSTATE_ID = "attack_substate";
inline constexpr std::string_view HERO_MOVE_CENTER_AREA_SUBSTATE_ID =
    "hero_move_center_area_substate";
inline constexpr std::string_view HERO_MOVE_TO_TARGET_AREA_SUBSTATE_ID =
    "hero_move_to_target_substate";

// Save keys and their stems.
inline constexpr std::string_view SoundEnable = "SOUND_ENABLE_KEY";
inline constexpr std::string_view MusicEnable = "MUSIC_ENABLE_KEY";
inline constexpr std::string_view VIEW_SLIDER = "VIEW_SLIDER_KEY";
inline constexpr std::string_view PLAYING_LEVEL = "Playing_Level";
inline constexpr std::string_view MAX_UNLOCKED_LEVEL = "Max_Unlocked_Level";
inline constexpr std::string_view UNLOCKED_AGE = "Unlocked_Age_";
inline constexpr std::string_view SELECTED_HERO = "Select_Hero_";
inline constexpr std::string_view PASSED_TUTORIAL_KEY = "Passed_Tutorial";
inline constexpr std::string_view CAN_USE_HERO_KEY = "Can_use_hero";

/// The number of levels on the world map.
inline constexpr int MaxLevel = 20;
/// The number of ages.
inline constexpr int MAX_AGE = 4;
/// The number of evolve stages, each with its own model and portrait.
inline constexpr int EvolveStages = 5;
/// Seconds that an age upgrade takes during the early tutorials.
inline constexpr float TUTORIAL_UPGRADE_TIME = 2.0f;
/// Where the battle's view slider starts.
inline constexpr float DEFAULT_CAMERA_ANGLE = 0.3f;

/// The highest level of a unit, which is also the number of rows in its table.
constexpr int MaxUnitLevel(UnitID unitID) { return IsHeroId(unitID) ? 6 : 30; }

/// The population space of one unit, read from the configuration once and then remembered.
int GetUnitSpace(UnitID unitID);

}  // namespace GameConstant
