#pragma once

#include <functional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "game/data/identifiers.h"
#include "game/data/records/land_data.h"

/// The player's saved progress. Nothing is cached: each operation reads or writes one key of the
/// save store. Only the change events belong to an instance, `GameData::Current().userData`.
class UserData {
public:
    static constexpr std::string_view KEY_GOLD = "Gold";
    static constexpr std::string_view KEY_GEM = "Gem";
    static constexpr std::string_view KEY_LEVEL = "Level";
    static constexpr std::string_view KEY_CARD = "Card";
    static constexpr std::string_view KEY_LAND = "Land";
    static constexpr std::string_view KEY_LAST_PLAY_DATE = "last_played_date";
    static constexpr std::string_view KEY_PLAYED_TIMES = "played_times";

    /// The units that have a level, in the order of the battle's rows.
    static constexpr auto unitUpgradeIndexes = AllUnits;

    Event<int> OnChangeGoldEvent;          ///< The new total.
    Event<int> OnChangeGemEvent;           ///< The new total.
    Event<UnitID, int> OnChangeCardEvent;  ///< The unit and its new count.

    // Currencies have no floor: ask `IsEnough...` before spending. The setters raise no event.
    static int Gold();
    static void SetGold(int value);
    void AddGold(int amount);
    static bool IsEnoughGold(int amount) { return Gold() >= amount; }

    static int Gem();
    static void SetGem(int value);
    void AddGem(int amount);
    static bool IsEnoughGem(int amount) { return Gem() >= amount; }

    /// The unit's level, always one that its table has.
    static int GetUnitUpgradeIndex(UnitID unitID);
    static void UpgradeUnit(UnitID unitID);

    static int GetUnitCard(UnitID unitID);
    void AddUnitCard(UnitID unitID, int amount);

    /// Takes the cards if there are enough, and tells the callback whether it did.
    void SpentUnitCard(UnitID unitID, int amount, const std::function<void(bool)>& callback = {});

    /// A hero, or NONE.
    static UnitID SelectedHeroId();
    static void SetSelectedHeroId(UnitID value);
    static bool CanUseHero();
    static void SetCanUseHero(bool value);

    /// From 1 to the last level. Setting it unlocks what exactly that level brings.
    static int MaxUnlockedLevel();
    static void SetMaxUnlockedLevel(int value);

    /// Unlocks the ages, units and heroes that come with a new highest level.
    static void UnlockAge(int level);
    static bool GetAgeUnlockState(int age);
    static void UnlockUnit(UnitID unitID);
    static bool GetUnitUnlockState(UnitID unitID);

    /// The level's record on the world map. Until one is saved, only level 1 is open.
    static LandData GetLand(int level);
    static void UnlockLevel(int level);
    static void SetStarLevel(int level, int star);

    static int PassedTutorial();
    static void SetPassedTutorial(int value);
    static bool IsPlayedTutorial() { return PassedTutorial() > 2; }

    /// Whether the tutorial of that level has been played to its end.
    static bool HasPassTut(int tutId);
    static void SetPassedTut(int tutId);

    static bool Sound();
    static void SetSound(bool value);
    static bool Music();
    static void SetMusic(bool value);
    static float CameraAngle();
    static void SetCameraAngle(float value);

    static int GetLevelPlayTimes(int level);
    static void IncreaseLevelPlayTimes(int level);
    static int GetFailTimes(int level);
    static void IncreaseFailTimes(int level);
    static int GetTotalLoseSinceFirstWin(int level);

    /// Saves `num` + 1, or nothing when `num` is negative.
    static void SetTotalLoseSinceFirstWin(int level, int num);
    static void SetPassLevel(int level);

    /// True once the level has ever been won.
    static bool IsFirstWin(int level);

    /// The first read saves today's date.
    static Moment LastPlayDate();
    static void SetLastPlayDate(Moment value);

    /// The number of days on which the game was launched.
    static int PlayedTime();
    static void SetPlayedTime(int value);
};
