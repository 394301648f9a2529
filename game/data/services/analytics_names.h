/*
 * Gathers the texts of analytics events, parameters and user properties, so that callers name a
 * constant and a slip in typing fails to compile instead of sending a new name. Three namespaces
 * keep the kinds apart, which lets one text, such as current_gold, be both a parameter and a user
 * property. Each constant is a view of a string literal, so it lives as long as the program and
 * can be kept without a copy. Being inline, it has one definition however many sources include it.
 * A constant may be renamed along with its callers, but its text may not change.
 */
#pragma once

#include <string_view>

// Every name that the game sends to analytics. Dashboards and saves rely on the exact texts.

/// Event names.
namespace AnalyticsEventName {
// The four g_gamePlayed texts share a prefix that is part of what is sent, so a new one of this
// family has to spell it out in full.
inline constexpr std::string_view g_gamePlayed_start = "g_gamePlayed_start";
inline constexpr std::string_view g_gamePlayed_win = "g_gamePlayed_win";
inline constexpr std::string_view g_gamePlayed_lose = "g_gamePlayed_lose";
inline constexpr std::string_view g_gamePlayed_end = "g_gamePlayed_end";
// Upper and lower case are part of the text: DailyQuest and dailyquest would count as two
// different events.
inline constexpr std::string_view DailyQuest = "DailyQuest";
inline constexpr std::string_view Achievement = "Achievement";
inline constexpr std::string_view CurrencyChanged_earn = "CurrencyChanged_earn";
inline constexpr std::string_view CurrencyChanged_spend = "CurrencyChanged_spend";
// The i_ prefix belongs to the text. The ads_reward_show, ads_reward_click and ads_reward_complete
// events further down are separate names, so neither set can stand in for the other.
inline constexpr std::string_view i_ads_reward_show = "i_ads_reward_show";
inline constexpr std::string_view i_ads_reward_click = "i_ads_reward_click";
inline constexpr std::string_view i_ads_reward_complete = "i_ads_reward_complete";
// Keep this spelling in both places where it is typed; the quoted one is the name under which the
// event is known.
inline constexpr std::string_view i_intertitals = "i_intertitals";
// Here the constant and its text differ in case. The text start_level is also not the level_start
// below: the words are swapped, and the two are distinct events. The same holds for pass_level and
// level_complete.
inline constexpr std::string_view START_LEVEL = "start_level";
inline constexpr std::string_view PASS_LEVEL = "pass_level";
inline constexpr std::string_view level_start = "level_start";
inline constexpr std::string_view level_complete = "level_complete";
inline constexpr std::string_view level_fail = "level_fail";
// These two are separate from the CurrencyChanged pair above, so a change to one pair leaves the
// other as it is.
inline constexpr std::string_view earn_virtual_currency = "earn_virtual_currency";
inline constexpr std::string_view spend_virtual_currency = "spend_virtual_currency";
inline constexpr std::string_view ads_reward_offer = "ads_reward_offer";
inline constexpr std::string_view ads_reward_click = "ads_reward_click";
inline constexpr std::string_view ads_reward_show = "ads_reward_show";
inline constexpr std::string_view ads_reward_fail = "ads_reward_fail";
inline constexpr std::string_view ads_reward_complete = "ads_reward_complete";
// This family begins with ad_, while the rewarded one begins with ads_.
inline constexpr std::string_view ad_inter_fail = "ad_inter_fail";
inline constexpr std::string_view ad_inter_load = "ad_inter_load";
inline constexpr std::string_view ad_inter_show = "ad_inter_show";
inline constexpr std::string_view ad_inter_click = "ad_inter_click";
}  // namespace AnalyticsEventName

/// Parameter names, fixed parameter values and rewarded-video placements.
namespace AnalyticsEventKey {
inline constexpr std::string_view level = "level";
inline constexpr std::string_view hero = "hero";
// The number is part of the name, with no underscore before it: level_archer1, not level_archer_1.
inline constexpr std::string_view level_farmer = "level_farmer";
inline constexpr std::string_view level_archer1 = "level_archer1";
inline constexpr std::string_view level_archer2 = "level_archer2";
inline constexpr std::string_view level_archer3 = "level_archer3";
inline constexpr std::string_view level_archer4 = "level_archer4";
inline constexpr std::string_view level_melee1 = "level_melee1";
inline constexpr std::string_view level_melee2 = "level_melee2";
inline constexpr std::string_view level_melee3 = "level_melee3";
inline constexpr std::string_view level_melee4 = "level_melee4";
inline constexpr std::string_view level_hero = "level_hero";
inline constexpr std::string_view result = "result";
// This text mixes camel case and underscores, so it can't be derived from a naming rule; take it
// from the constant.
inline constexpr std::string_view totalLose_before_firstwin = "totalLose_before_firstwin";
inline constexpr std::string_view play_times = "play_times";
inline constexpr std::string_view time = "time";
inline constexpr std::string_view isFirstWin = "isFirstWin";
inline constexpr std::string_view building_destroyed = "building_destroyed";
inline constexpr std::string_view enemy_killed = "enemy_killed";
inline constexpr std::string_view amount = "amount";
inline constexpr std::string_view source = "source";
inline constexpr std::string_view type = "type";
// From here to CARD_HERO the constants are in capitals but the texts are capitalised word by word,
// as in Upgrade_Soldier. Send the constant's value, never its name.
inline constexpr std::string_view UPGRADE_SOLDIER = "Upgrade_Soldier";
inline constexpr std::string_view UPGRADE_HERO = "Upgrade_Hero";
inline constexpr std::string_view GOLD = "Gold";
inline constexpr std::string_view GEM = "Gem";
inline constexpr std::string_view CARD_SOLDIER = "Card_Soldier";
inline constexpr std::string_view CARD_HERO = "Card_Hero";
inline constexpr std::string_view status = "status";
inline constexpr std::string_view location = "location";
inline constexpr std::string_view sourceID = "sourceID";
// Unlike the capitalised texts above, this one is all lower case.
inline constexpr std::string_view SPIN = "spin";
inline constexpr std::string_view victory = "victory";
inline constexpr std::string_view defeat = "defeat";
// The same text stands in UserPropertyKey. The two constants are independent, so a change to one
// doesn't reach the other.
inline constexpr std::string_view current_gold = "current_gold";
inline constexpr std::string_view timeplayed = "timeplayed";
inline constexpr std::string_view failcount = "failcount";
inline constexpr std::string_view virtual_currency_name = "virtual_currency_name";
inline constexpr std::string_view value = "value";
inline constexpr std::string_view spin_reward_source = "spin_reward_source";
inline constexpr std::string_view item_name = "item_name";
inline constexpr std::string_view placement = "placement";
inline constexpr std::string_view errormsg = "errormsg";
// The four texts ending in _rewarded name placements, so they are sent as a value and not as the
// name of a parameter.
inline constexpr std::string_view chest_rewarded = "chest_rewarded";
inline constexpr std::string_view victory_rewarded = "victory_rewarded";
inline constexpr std::string_view defeat_rewarded = "defeat_rewarded";
inline constexpr std::string_view spawn_hero_rewarded = "spawn_hero_rewarded";
}  // namespace AnalyticsEventKey

/// User-property names.
namespace UserPropertyKey {
inline constexpr std::string_view profilelevel = "profilelevel";
inline constexpr std::string_view all_star = "all_star";
// Equal in text to the event parameter of this name, but meant for a property of the user; the
// namespace shows which one a caller means.
inline constexpr std::string_view current_gold = "current_gold";
inline constexpr std::string_view current_gem = "current_gem";
inline constexpr std::string_view day_played = "day_played";
inline constexpr std::string_view strongest_hero_unlocked = "strongest_hero_unlocked";
}  // namespace UserPropertyKey
