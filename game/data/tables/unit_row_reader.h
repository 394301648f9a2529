/*
 * Names the columns of the unit tables and declares one reader per row type. The type of the row
 * passed in picks the overload, which lets a template import any unit's table with the same call.
 * Cells are found by these names, so the order of columns in a table is free, but the header must
 * match the text exactly, case included.
 */
#pragma once

#include <string_view>

#include "game/data/tables/table_row.h"
#include "game/data/tables/upgrade_data.h"

/// The column names of the unit tables.
namespace UnitColumn {
inline constexpr std::string_view INDEX = "INDEX";
inline constexpr std::string_view UNIT_ID = "UNIT_ID";
inline constexpr std::string_view STANDING_GROUP = "STANDING_GROUP";
inline constexpr std::string_view HP = "HP";
inline constexpr std::string_view MOVE_SPEED = "MOVE_SPEED";
inline constexpr std::string_view FIND_TARGET_TYPE = "FIND_TARGET_TYPE";
inline constexpr std::string_view PRICE = "PRICE";
inline constexpr std::string_view BODY_SIZE = "BODY_SIZE";
inline constexpr std::string_view SPACE = "SPACE";
inline constexpr std::string_view SPAWN_TIME = "SPAWN_TIME";
inline constexpr std::string_view PRODUCTION = "PRODUCTION";
inline constexpr std::string_view CAPACITY = "CAPACITY";
// Fills miningCapacityTime, so it holds a time and not an amount.
inline constexpr std::string_view MINING_CAPACITY = "MINING_CAPACITY";
inline constexpr std::string_view DAMAGE = "DAMAGE";
inline constexpr std::string_view ATTACK_SPEED = "ATTACK_SPEED";
inline constexpr std::string_view ATTACK_RANGE = "ATTACK_RANGE";
// The moment within an attack, not an amount of damage; it must be less than ATTACK_SPEED.
inline constexpr std::string_view TRIGGER_DAMAGE = "TRIGGER_DAMAGE";
inline constexpr std::string_view VIEW_RANGE = "VIEW_RANGE";
inline constexpr std::string_view SKILL = "SKILL";
inline constexpr std::string_view SKILL_DAMAGE = "SKILL_DAMAGE";
inline constexpr std::string_view SKILL_DAMAGE_LOSS = "SKILL_DAMAGE_LOSS";
inline constexpr std::string_view SKILL_ANGLE = "SKILL_ANGLE";
inline constexpr std::string_view SKILL_RAYS = "SKILL_RAYS";
// Used by both kinds of skill: moveLength for Arrow and length for Spear.
inline constexpr std::string_view SKILL_LENGTH = "SKILL_LENGTH";
inline constexpr std::string_view SKILL_SPEED = "SKILL_SPEED";
}  // namespace UnitColumn

/// Fills a unit's row from its cells, and throws at a value that the battle cannot work with.
void ReadUnitRow(const TableRow& source, MinerUpgradeData& row);
// Also requires a standing group other than NON_EFFECT.
void ReadUnitRow(const TableRow& source, SoldierUpgradeData& row);
void ReadUnitRow(const TableRow& source, Hero1UpgradeData& row);
void ReadUnitRow(const TableRow& source, Hero2UpgradeData& row);
void ReadUnitRow(const TableRow& source, Hero3UpgradeData& row);
