/*
 * Keeps the player's progress in the main save store, one key per value, with a level, age or unit
 * name appended where there is one value for each. A getter gives a default while its key is
 * unsaved. Adding gold, gems or cards saves the new total first and raises the event last, so
 * listeners find it already stored. A new highest level passes from SetMaxUnlockedLevel to
 * UnlockAge, which sets the flags of the ages, units and heroes it brings.
 */
#include "game/data/user_data.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/scene/local_time.h"
#include "engine/storage/save_store.h"
#include "game/data/game_constant.h"
#include "game/data/game_utilities.h"
#include "game/data/saved_level.h"
#include "game/data/services/analytics_manager.h"
#include "game/data/services/analytics_names.h"

using namespace GameConstant;

// The state is saved as the name that NameOf gives and read back by ParseEnum, so renaming a
// LandState value changes what saved records must contain.
static void to_json(Json& json, const LandData& land) {
    json = {{"id", land.id}, {"state", NameOf(land.state)}, {"rate", land.rate}};
}

static void from_json(const Json& json, LandData& land) {
    land = {json.at("id"), GameUtilities::ParseEnum<LandState>(json.at("state").get<std::string>()),
            json.at("rate")};
}

namespace {

SaveStore Store() { return SaveStore::Main(); }

/// A stem followed by a number or by a unit's name.
std::string Key(std::string_view stem, auto suffix) { return std::string(stem) + ToText(suffix); }

/// A sum that stops at the ends of `int` rather than wrapping round.
int Sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits keeps the true result, which is then brought back into range: 2147483647 +
    // 1 gives 2147483648 and is returned as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void Increase(const std::string& key) { Store().Set(key, Sum(Store().Get(key, 0), 1)); }

void SetUserProperty(std::string_view key, auto value) {
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->SetUserProperty(key, ToText(value));
    }
}

// The age and its units share the stem UNLOCKED_AGE; the suffix, a number or a unit's name, keeps
// their flags apart.
void OpenAge(int age, std::initializer_list<UnitID> units) {
    Store().Set(Key(UNLOCKED_AGE, age), true);
    for (const UnitID unit : units) UserData::UnlockUnit(unit);
}

void UnlockHero(UnitID hero) {
    UserData::UnlockUnit(hero);
    SetUserProperty(UserPropertyKey::strongest_hero_unlocked, hero);
}

}  // namespace

int UserData::Gold() { return Store().Get(KEY_GOLD, 0); }

void UserData::SetGold(int value) {
    Store().Set(KEY_GOLD, value);
    SetUserProperty(UserPropertyKey::current_gold, value);
}

// A negative amount spends. With 30 gold, -50 saves -20, so the caller checks IsEnoughGold first.
void UserData::AddGold(int amount) {
    SetGold(Sum(Gold(), amount));
    OnChangeGoldEvent.Raise(Gold());
}

int UserData::Gem() { return Store().Get(KEY_GEM, 0); }

void UserData::SetGem(int value) {
    Store().Set(KEY_GEM, value);
    SetUserProperty(UserPropertyKey::current_gem, value);
}

void UserData::AddGem(int amount) {
    SetGem(Sum(Gem(), amount));
    OnChangeGemEvent.Raise(Gem());
}

int UserData::GetUnitUpgradeIndex(UnitID unitID) {
    return LoadSavedLevel(Key(KEY_LEVEL, unitID), MaxUnitLevel(unitID));
}

void UserData::UpgradeUnit(UnitID unitID) {
    Store().Set(Key(KEY_LEVEL, unitID), GetUnitUpgradeIndex(unitID) + 1);
}

int UserData::GetUnitCard(UnitID unitID) { return Store().Get(Key(KEY_CARD, unitID), 0); }

void UserData::AddUnitCard(UnitID unitID, int amount) {
    const int cards = Sum(GetUnitCard(unitID), amount);
    Store().Set(Key(KEY_CARD, unitID), cards);
    OnChangeCardEvent.Raise(unitID, cards);
}

// With 5 cards, an amount of 5 takes them all and reports true, while 6 takes none and reports
// false. The callback runs after the cards are saved and OnChangeCardEvent is raised, so it reads
// the reduced count.
void UserData::SpentUnitCard(UnitID unitID, int amount, const std::function<void(bool)>& callback) {
    const bool isEnough = GetUnitCard(unitID) >= amount;
    if (isEnough) AddUnitCard(unitID, -amount);
    if (callback) callback(isEnough);
}

UnitID UserData::SelectedHeroId() {
    const UnitID saved = Store().Get(SELECTED_HERO, UnitID::NONE);
    return IsHeroId(saved) ? saved : UnitID::NONE;
}

void UserData::SetSelectedHeroId(UnitID value) { Store().Set(SELECTED_HERO, value); }
bool UserData::CanUseHero() { return Store().Get(CAN_USE_HERO_KEY, false); }
void UserData::SetCanUseHero(bool value) { Store().Set(CAN_USE_HERO_KEY, value); }

int UserData::MaxUnlockedLevel() { return LoadSavedLevel(MAX_UNLOCKED_LEVEL, MaxLevel); }

// Levels must be passed one by one: going from 1 straight to 4 leaves out age 1, which comes with
// level 2.
void UserData::SetMaxUnlockedLevel(int value) {
    Store().Set(MAX_UNLOCKED_LEVEL, value);
    UnlockAge(value);
}

void UserData::UnlockAge(int level) {
    using enum UnitID;
    switch (level) {
        case 1: return OpenAge(0, {MELEE_1, ARCHER_1, MINER});
        case 2: return OpenAge(1, {MELEE_2, ARCHER_2});
        case 4:
            // The first hero comes already summoned.
            UnlockHero(HERO_1);
            // Unlike the unlock flags, which can be set twice without effect, this adds a level
            // each time the case runs.
            UpgradeUnit(HERO_1);
            // A hero chosen earlier stays selected.
            if (SelectedHeroId() == NONE) SetSelectedHeroId(HERO_1);
            return;
        case 6: UnlockHero(HERO_2); return OpenAge(2, {MELEE_3, ARCHER_3});
        case 10: return OpenAge(3, {MELEE_4, ARCHER_4});
        default: return;
    }
}

bool UserData::GetAgeUnlockState(int age) { return Store().Get(Key(UNLOCKED_AGE, age), false); }
void UserData::UnlockUnit(UnitID unitID) { Store().Set(Key(UNLOCKED_AGE, unitID), true); }

bool UserData::GetUnitUnlockState(UnitID unitID) {
    return Store().Get(Key(UNLOCKED_AGE, unitID), false);
}

LandData UserData::GetLand(int level) {
    return Store().Get(Key(KEY_LAND, level), LandData::Unplayed(level));
}

// Replaces the whole record with a rate of 0, so a level already cleared would lose its stars.
void UserData::UnlockLevel(int level) {
    Store().Set(Key(KEY_LAND, level), LandData{level, LandState::UNLOCKED, 0});
}

void UserData::SetStarLevel(int level, int star) {
    Store().Set(Key(KEY_LAND, level), LandData{level, LandState::CLEAR, star});
}

int UserData::PassedTutorial() { return Store().Get(PASSED_TUTORIAL_KEY, 0); }
void UserData::SetPassedTutorial(int value) { Store().Set(PASSED_TUTORIAL_KEY, value); }
// The same stem without a number holds the overall progress that PassedTutorial reads; with a
// number it holds one tutorial's flag.
bool UserData::HasPassTut(int tutId) { return Store().Get(Key(PASSED_TUTORIAL_KEY, tutId), false); }
void UserData::SetPassedTut(int tutId) { Store().Set(Key(PASSED_TUTORIAL_KEY, tutId), true); }

bool UserData::Sound() { return Store().Get(SoundEnable, true); }
void UserData::SetSound(bool value) { Store().Set(SoundEnable, value); }
bool UserData::Music() { return Store().Get(MusicEnable, true); }
void UserData::SetMusic(bool value) { Store().Set(MusicEnable, value); }
float UserData::CameraAngle() { return Store().Get(VIEW_SLIDER, DEFAULT_CAMERA_ANGLE); }
void UserData::SetCameraAngle(float value) { Store().Set(VIEW_SLIDER, value); }

// The analytics names serve as save keys too, so changing one would leave the counts saved under
// it unread.
int UserData::GetLevelPlayTimes(int level) {
    return Store().Get(Key(AnalyticsEventKey::play_times, level), 0);
}

void UserData::IncreaseLevelPlayTimes(int level) {
    Increase(Key(AnalyticsEventKey::play_times, level));
}

int UserData::GetFailTimes(int level) {
    return Store().Get(Key(AnalyticsEventKey::failcount, level), 0);
}

void UserData::IncreaseFailTimes(int level) { Increase(Key(AnalyticsEventKey::failcount, level)); }

int UserData::GetTotalLoseSinceFirstWin(int level) {
    return Store().Get(Key(AnalyticsEventKey::totalLose_before_firstwin, level), 0);
}

void UserData::SetTotalLoseSinceFirstWin(int level, int num) {
    if (num < 0) return;
    Store().Set(Key(AnalyticsEventKey::totalLose_before_firstwin, level), Sum(num, 1));
}

void UserData::SetPassLevel(int level) {
    Store().Set(Key(AnalyticsEventName::PASS_LEVEL, level), true);
}

bool UserData::IsFirstWin(int level) {
    const bool isPassed = Store().Get(Key(AnalyticsEventName::PASS_LEVEL, level), false);
    return Store().Get(AnalyticsEventKey::isFirstWin, isPassed);
}

// Reading writes when nothing is saved yet. Without that, the default would move on with the
// clock, and each later day would look like the last day played.
Moment UserData::LastPlayDate() {
    if (!Store().Has(KEY_LAST_PLAY_DATE)) SetLastPlayDate(LocalNow().Date());
    return Store().Get(KEY_LAST_PLAY_DATE, LocalNow().Date());
}

void UserData::SetLastPlayDate(Moment value) { Store().Set(KEY_LAST_PLAY_DATE, value); }
// The default of 1 counts the first day, before anything has been saved.
int UserData::PlayedTime() { return Store().Get(KEY_PLAYED_TIMES, 1); }
void UserData::SetPlayedTime(int value) { Store().Set(KEY_PLAYED_TIMES, value); }
