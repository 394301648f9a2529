#pragma once

#include <array>

#include "engine/base/enum_names.h"

// Save keys, table cells and store product ids hold these values by name: never rename one.

/// The scenes by index: boot, main menu and battle.
enum class SceneID { SPLASH_SCENE, LOBBY_SCENE, BATTLE_SCENE };

constexpr auto NamesOf(SceneID) {
    using enum SceneID;
    return std::to_array<EnumName<SceneID>>({{SPLASH_SCENE, "SPLASH_SCENE"},
                                             {LOBBY_SCENE, "LOBBY_SCENE"},
                                             {BATTLE_SCENE, "BATTLE_SCENE"}});
}

/// The state of the battle controller.
enum class GameState { LOBBY, PAUSE, BATTLE, END_BATTLE };

constexpr auto NamesOf(GameState) {
    using enum GameState;
    return std::to_array<EnumName<GameState>>(
        {{LOBBY, "LOBBY"}, {PAUSE, "PAUSE"}, {BATTLE, "BATTLE"}, {END_BATTLE, "END_BATTLE"}});
}

/// The player's team and the computer's.
enum class TeamID { PLAYER, ENEMY };

constexpr auto NamesOf(TeamID) {
    using enum TeamID;
    return std::to_array<EnumName<TeamID>>({{PLAYER, "PLAYER"}, {ENEMY, "ENEMY"}});
}

/// Every kind of unit.
enum class UnitID {
    NONE,
    MINER,
    MELEE_1,
    MELEE_2,
    MELEE_3,
    MELEE_4,
    ARCHER_1,
    ARCHER_2,
    ARCHER_3,
    ARCHER_4,
    HERO_1,
    HERO_2,
    HERO_3
};

constexpr auto NamesOf(UnitID) {
    using enum UnitID;
    return std::to_array<EnumName<UnitID>>({{NONE, "NONE"},
                                            {MINER, "MINER"},
                                            {MELEE_1, "MELEE_1"},
                                            {MELEE_2, "MELEE_2"},
                                            {MELEE_3, "MELEE_3"},
                                            {MELEE_4, "MELEE_4"},
                                            {ARCHER_1, "ARCHER_1"},
                                            {ARCHER_2, "ARCHER_2"},
                                            {ARCHER_3, "ARCHER_3"},
                                            {ARCHER_4, "ARCHER_4"},
                                            {HERO_1, "HERO_1"},
                                            {HERO_2, "HERO_2"},
                                            {HERO_3, "HERO_3"}});
}

/// The twelve units in order: per-unit lists hold unit u at element u - 1.
inline constexpr std::array AllUnits{UnitID::MINER,    UnitID::MELEE_1,  UnitID::MELEE_2,
                                     UnitID::MELEE_3,  UnitID::MELEE_4,  UnitID::ARCHER_1,
                                     UnitID::ARCHER_2, UnitID::ARCHER_3, UnitID::ARCHER_4,
                                     UnitID::HERO_1,   UnitID::HERO_2,   UnitID::HERO_3};

/// The unit's position in a per-unit list.
constexpr int UnitIndex(UnitID unit) { return static_cast<int>(unit) - 1; }

constexpr bool IsHeroId(UnitID unit) { return unit >= UnitID::HERO_1 && unit <= UnitID::HERO_3; }

/// The broad class of a unit.
enum class UnitType { FARMER, MELEE, ARCHER, HERO };

constexpr auto NamesOf(UnitType) {
    using enum UnitType;
    return std::to_array<EnumName<UnitType>>(
        {{FARMER, "FARMER"}, {MELEE, "MELEE"}, {ARCHER, "ARCHER"}, {HERO, "HERO"}});
}

/// The rule by which a unit chooses its target.
enum class AttackType { Nearest, LowHP, HighHP, InRegion };

constexpr auto NamesOf(AttackType) {
    using enum AttackType;
    return std::to_array<EnumName<AttackType>>(
        {{Nearest, "Nearest"}, {LowHP, "LowHP"}, {HighHP, "HighHP"}, {InRegion, "InRegion"}});
}

/// The line of its team's formation that a unit stands in.
enum class StandingGroup { NON_EFFECT, LINE_1, LINE_2 };

constexpr auto NamesOf(StandingGroup) {
    using enum StandingGroup;
    return std::to_array<EnumName<StandingGroup>>(
        {{NON_EFFECT, "NON_EFFECT"}, {LINE_1, "LINE_1"}, {LINE_2, "LINE_2"}});
}

/// The kind of a hero's skill.
enum class SkillName { Arrow, Spear };

constexpr auto NamesOf(SkillName) {
    using enum SkillName;
    return std::to_array<EnumName<SkillName>>({{Arrow, "Arrow"}, {Spear, "Spear"}});
}

/// The shop's items. A pack's name is its store product id, a chest's the key of its bought flag.
enum class IAPItemID {
    gold_1 = 1,
    gold_2,
    gold_3,
    gold_4,
    gold_5,
    crystal_1,
    crystal_2,
    crystal_3,
    crystal_4,
    crystal_5,
    CHEST_1,
    CHEST_2,
    CHEST_3
};

constexpr auto NamesOf(IAPItemID) {
    using enum IAPItemID;
    return std::to_array<EnumName<IAPItemID>>({{gold_1, "gold_1"},
                                               {gold_2, "gold_2"},
                                               {gold_3, "gold_3"},
                                               {gold_4, "gold_4"},
                                               {gold_5, "gold_5"},
                                               {crystal_1, "crystal_1"},
                                               {crystal_2, "crystal_2"},
                                               {crystal_3, "crystal_3"},
                                               {crystal_4, "crystal_4"},
                                               {crystal_5, "crystal_5"},
                                               {CHEST_1, "CHEST_1"},
                                               {CHEST_2, "CHEST_2"},
                                               {CHEST_3, "CHEST_3"}});
}

constexpr bool IsChestId(IAPItemID item) { return item >= IAPItemID::CHEST_1; }

/// The state of a level on the world map.
enum class LandState { LOCKED, UNLOCKED, CLEAR };

constexpr auto NamesOf(LandState) {
    using enum LandState;
    return std::to_array<EnumName<LandState>>(
        {{LOCKED, "LOCKED"}, {UNLOCKED, "UNLOCKED"}, {CLEAR, "CLEAR"}});
}

/// What a chest slot grants; segments are unit cards.
enum class RewardType { GOLD, GEM, SOLDIER_SEGMENT, HERO_SEGMENT };

constexpr auto NamesOf(RewardType) {
    using enum RewardType;
    return std::to_array<EnumName<RewardType>>({{GOLD, "GOLD"},
                                                {GEM, "GEM"},
                                                {SOLDIER_SEGMENT, "SOLDIER_SEGMENT"},
                                                {HERO_SEGMENT, "HERO_SEGMENT"}});
}

/// How worn a tower is.
enum class TowerState { FullHP, HighHP, NormalHP, LowHP };

constexpr auto NamesOf(TowerState) {
    using enum TowerState;
    return std::to_array<EnumName<TowerState>>(
        {{FullHP, "FullHP"}, {HighHP, "HighHP"}, {NormalHP, "NormalHP"}, {LowHP, "LowHP"}});
}
