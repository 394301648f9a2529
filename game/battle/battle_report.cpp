/*
 * Sends the analytics for a battle's start and end, for a passed level and for the highest level
 * won. The start and end reports build their parameters through AfterArmy, so both open with the
 * same level, hero and unit levels. Nothing is stored here: each call reads the user's data at
 * that moment, so it must be made when the counters hold the values to report.
 */
#include "game/battle/battle_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"

namespace BattleReport {
namespace {

namespace Key = AnalyticsEventKey;
using Parameters = std::vector<AnalyticsManager::Parameter>;

/// The level and the player's army, which both ends of a battle report first, and then the rest.
Parameters AfterArmy(int level, const Parameters& rest) {
    // Reports the upgrade index as stored, with nothing added to it.
    const auto levelOf = [](UnitID unit) { return ToText(UserData::GetUnitUpgradeIndex(unit)); };
    const UnitID hero = UserData::SelectedHeroId();

    // The hero is reported twice, by name and by level, since the chosen hero varies while the
    // other units have fixed keys.
    Parameters parameters{
        {Key::level, ToText(level)},
        {Key::hero, GameData::Current().hardData.GetUnitName(hero)},
        {Key::level_farmer, levelOf(UnitID::MINER)},
        {Key::level_archer1, levelOf(UnitID::ARCHER_1)},
        {Key::level_archer2, levelOf(UnitID::ARCHER_2)},
        {Key::level_archer3, levelOf(UnitID::ARCHER_3)},
        {Key::level_archer4, levelOf(UnitID::ARCHER_4)},
        {Key::level_melee1, levelOf(UnitID::MELEE_1)},
        {Key::level_melee2, levelOf(UnitID::MELEE_2)},
        {Key::level_melee3, levelOf(UnitID::MELEE_3)},
        {Key::level_melee4, levelOf(UnitID::MELEE_4)},
        {Key::level_hero, levelOf(hero)},
    };
    // Added at the end, so the 12 shared parameters keep their places in both reports.
    parameters.insert(parameters.end(), rest.begin(), rest.end());
    return parameters;
}

}  // namespace

void BattleStarted(int level) {
    const auto analytics = AnalyticsManager::Instance();
    const Parameters parameters = AfterArmy(
        level,
        {
            {Key::totalLose_before_firstwin, ToText(UserData::GetTotalLoseSinceFirstWin(level))},
            {Key::play_times, ToText(UserData::GetLevelPlayTimes(level))},
        });
    analytics->LogEvent(AnalyticsEventName::g_gamePlayed_start, parameters);
    // The level is part of the event's name, so each level has an event of its own: level 7 puts 7
    // after the prefix.
    analytics->LogEvent(std::string(AnalyticsEventName::START_LEVEL) + ToText(level));
    analytics->LogEvent(
        AnalyticsEventName::level_start,
        {{Key::level, ToText(level)}, {Key::current_gold, ToText(UserData::Gold())}});
}

void LevelPassed(int level) {
    // Named in the same way as the START_LEVEL event, with the level at the end.
    AnalyticsManager::Instance()->LogEvent(std::string(AnalyticsEventName::PASS_LEVEL) +
                                           ToText(level));
}

void HighestLevelWon(int level) {
    // This sets a property of the user instead of logging an event.
    AnalyticsManager::Instance()->SetUserProperty(UserPropertyKey::profilelevel, ToText(level));
}

void BattleEnded(const GameManager& battle, int level) {
    // Destroyed buildings, kills, time and the losing team come from the battle itself, so it must
    // still hold its results; the other values come from the user's data.
    const Parameters parameters = AfterArmy(
        level,
        {
            // "True" stands for a loss, and the dashboards read it so.
            {Key::result, ToText(battle.FailTeamId() == TeamID::PLAYER)},
            {Key::totalLose_before_firstwin, ToText(UserData::GetTotalLoseSinceFirstWin(level))},
            {Key::play_times, ToText(UserData::GetLevelPlayTimes(level))},
            {Key::isFirstWin, ToText(UserData::IsFirstWin(level))},
            {Key::building_destroyed, ToText(battle.HouseDestroy())},
            {Key::enemy_killed, ToText(battle.Killed())},
            {Key::time, ToText(battle.TimeResult())},
        });
    const auto analytics = AnalyticsManager::Instance();
    analytics->LogEvent(AnalyticsEventName::g_gamePlayed_end, parameters);
    // Carries the level alone, without an amount.
    analytics->LogEvent(AnalyticsEventName::CurrencyChanged_earn, Key::level, ToText(level));
}

}  // namespace BattleReport
