#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "framework/core/singletons/static_instance_component.h"
#include "game/battle/unit_population.h"
#include "game/data/identifiers.h"
#include "game/data/records/land_data.h"

class BattleTimerUI;
class EnemyTeamController;
class HouseControls;
class IBuyActionHandler;
class ISelection;
class IWarCommandHandler;
class TeamController;
struct LevelData;

/// The controller of the battle scene. It sets the level up, starts, pauses and ends the battle,
/// and is how everything else reaches the game state, the populations and the ages.
class GameManager : public StaticInstanceComponent<GameManager> {
public:
    Event<> HeroJustDieEvent;  ///< The player's hero.
    Event<> StartBattleEvent;
    Event<> StartRushTimeEvent;
    Event<TeamID> EndBattleEvent;  ///< The winner.

    // Each with the population's total and limit.
    Event<int, int> PlayerPopulationChangeEvent;
    Event<int, int> PlayerMinerChangeEvent;
    Event<int, int> NPCPopulationChangeEvent;
    Event<int, int> NPCMinerChangeEvent;

    Event<int> PlayerAgeChangeEvent;
    Event<int> NPCAgeChangeEvent;

    /// Asks the screens for the unlock notice, with its message and the ids of its items.
    Event<std::string_view, std::span<const int>> UnlockNoticeEvent;

    Ref<BattleTimerUI> battleTimer;
    std::vector<Ref<SceneObject>> begninNpcCityzenPosition;
    std::vector<Ref<SceneObject>> startPlayerCitizenPosition;
    Ref<HouseControls> enemyHouseControl;
    Ref<HouseControls> playerHouseControl;
    Ref<EnemyTeamController> enemyTeamControl;
    Ref<TeamController> playerTeamControl;
    Ref<SceneObject> tutorialGO;    ///< Inactive until a tutorial level hands over to it.
    Ref<SceneObject> playButtonGO;  ///< Its press calls `StartGame`.
    Ref<ISelection> selection;      ///< Optional.

    UnitPopulation playerPopulation;
    UnitPopulation playerMiner;
    UnitPopulation npcPopulation;
    UnitPopulation npcMiner;

    /// Set at creation to the computer's houses and team.
    Ref<IBuyActionHandler> botActionHandler;
    Ref<IWarCommandHandler> botWarCommandHandler;

    // The battle's course.

    GameState GetGameState() const { return gameState; }

    /// Also sets the time scale: 0 for PAUSE and 1 for the others.
    void ChangeGameState(GameState newState);

    /// True until the battle has been started, paused or not.
    bool IsInLobby() const;

    void StartGame();

    /// A battle that has ended cannot be paused.
    void PauseGame();

    /// Returns to the state that was paused.
    void ResumeGame();

    /// Ends the battle, and records and reports the result. The first result stands.
    void TweetBattleResult(TeamID winTeamID);

    /// The loser, once the battle has ended.
    TeamID FailTeamId() const { return failTeamId; }
    void SetFailTeamId(TeamID value) { failTeamId = value; }

    /// Releases every pooled battle object. Call it on each way out of the battle.
    void CleanRoom();

    /// Cleans the room for a scene change. From now on the battle can have no result.
    void Leave();

    // The level.

    LevelData& PlayingLevelData() const;
    void SetupBattleTimer();

    /// Fills both teams' unit rows, as the menu does before it loads the battle.
    void PreSetBattleData();

    /// Has both heroes appear in the next frame.
    void SpawnHero();
    void SpawnPlayerHero();
    void SpawnEnemyHero();

    void UnlockNextLevel();
    void RateClearLevel(int stars);

    // The two sides.

    /// Setting an age also sets that side's population limits.
    int PlayerAge() const { return playerAge; }
    void SetPlayerAge(int age);
    int NpcAge() const { return npcAge; }
    void SetNpcAge(int age);

    int PlayerPower() const { return playerPower; }
    void SetPlayerPower(int value) { playerPower = value; }
    int NpcPower() const { return npcPower; }
    void SetNpcPower(int value) { npcPower = value; }

    UnitPopulation& ArmyOf(TeamID team);
    /// Heroes count here too.
    UnitPopulation& MinersOf(TeamID team);
    HouseControls& HousesOf(TeamID team) const;

    IBuyActionHandler& GetBotBuyActionHandler() const { return *botActionHandler; }
    IWarCommandHandler& GetBotWarComandHandler() const { return *botWarCommandHandler; }

    // The score.

    /// The computer's units that have died.
    int Killed() const { return killed; }
    void SetKilled(int value) { killed = value; }

    /// The computer's towers that have fallen.
    int HouseDestroy() const;

    /// Whole seconds of battle time spent.
    int TimeResult() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ForwardPopulationEvents();
    Routine HandOverToTutorial();
    void SetupGame();
    void SetStartCitizen(TeamID team, int count, std::span<const Ref<SceneObject>> points);
    void SetLimits(TeamID team, int age);
    void ShowUnlockFeature();
    void RecordWin(int level);

    void OnBattleRushTimeStart() { StartRushTimeEvent.Raise(); }
    void OnBattleTimeOut();
    void OnHeroDie() { HeroJustDieEvent.Raise(); }

    GameState gameState = GameState::LOBBY;
    GameState pausedState = GameState::LOBBY;
    TeamID failTeamId = TeamID::PLAYER;
    int playerAge = 0;
    int npcAge = 0;
    int playerPower = 0;
    int npcPower = 0;
    int killed = 0;
    bool isLeft = false;
    std::optional<LandDataManager> landDataManager;
};
