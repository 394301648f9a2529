/*
 * Runs a battle from set-up to result. Creation wires the timer and population events, and the
 * start fills the level, directly or on the way into the tutorial. The state then goes from LOBBY
 * to BATTLE, in and out of PAUSE, and finally to END_BATTLE. A result, from the timer or from
 * another caller, is accepted once, stored and then announced. Pooled objects are released on
 * leaving and again on destruction.
 */
#include "game/battle/game_manager.h"

#include <array>
#include <utility>

#include "engine/base/error.h"
#include "game/battle/battle_report.h"
#include "game/battle/houses/house_controls.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/spawner.h"
#include "game/battle/teams/enemy_team_controller.h"
#include "game/battle/timers/battle_timer_ui.h"
#include "game/battle/tutorial_hooks.h"
#include "game/battle/units/hero.h"
#include "game/battle/wallets.h"
#include "game/data/game_constant.h"
#include "game/data/game_data.h"

namespace {

constexpr int StarsForAWin = 3;

constexpr std::string_view UnlockMessage = "You unlock new unit";
constexpr std::array FeaturesOfLevel6{3, 7};
constexpr std::array FeaturesOfLevel10{4, 8, 10};

/// The containers are gone before the battle scene when the engine shuts down.
template <class Container>
void ReleaseAllOf() {
    if (const auto container = Container::Instance()) container->ReleaseAll();
}

}  // namespace

void GameManager::OnCreate() {
    SetInstance(this);
    battleTimer->RushTimeEvent.Add(this, &GameManager::OnBattleRushTimeStart);
    battleTimer->OnCompletedEvent.Add(this, &GameManager::OnBattleTimeOut);
    SetupBattleTimer();
    botActionHandler = enemyHouseControl;
    botWarCommandHandler = enemyTeamControl;
    // Stays empty until here, because it is built from the game data's lands.
    landDataManager.emplace(GameData::Current().landDatas);
    ForwardPopulationEvents();
}

void GameManager::ForwardPopulationEvents() {
    // The inner handler outlives this call. Its reference to the event stays valid because each
    // event passed below is a member of this object.
    const auto forward = [this](UnitPopulation& population, Event<int, int>& event) {
        population.UnitPopulationChangeEvent.Add(
            this, [&event](int total, int limit) { event.Raise(total, limit); });
    };
    forward(playerPopulation, PlayerPopulationChangeEvent);
    forward(playerMiner, PlayerMinerChangeEvent);
    forward(npcPopulation, NPCPopulationChangeEvent);
    forward(npcMiner, NPCMinerChangeEvent);
    playerPopulation.ExceedLimitEvent.Add(
        [] { UserResourceManager::Instance()->PopulationNotice.Raise(); });
    playerMiner.ExceedLimitEvent.Add([] { UserResourceManager::Instance()->MinerNotice.Raise(); });
}

void GameManager::OnStart() {
    // A tutorial level that the player has already passed starts like an ordinary one.
    if (PlayingLevelData().isTutorial && !UserData::HasPassTut(GameData::PlayingLevel())) {
        StartRoutine(HandOverToTutorial());
    } else {
        SetupGame();
    }
}

// The scene runs on while the next one loads, so its houses may spawn after the last clean-up.
void GameManager::OnDestroy() { CleanRoom(); }

Routine GameManager::HandOverToTutorial() {
    if (playButtonGO) playButtonGO->SetActive(false);
    SetupGame();
    if (tutorialGO) tutorialGO->SetActive(true);
    // Puts a frame between activating the tutorial object and triggering the tutorial, so the
    // trigger does not run in the same frame as the set-up.
    co_await NextFrame();
    TutorialHooks::TriggerLevelTutorial();
}

void GameManager::SetupGame() {
    const LevelData& level = PlayingLevelData();
    ChangeGameState(GameState::LOBBY);
    playerPopulation.Initialize(0, 0, 0);
    npcPopulation.Initialize(0, 0, 0);
    // Setting an age also installs that side's limits, so both ages come after the populations are
    // initialised and before the first miners spawn.
    SetPlayerAge(level.playerStartAge);
    SetNpcAge(level.npcStartAge);
    SetStartCitizen(TeamID::ENEMY, level.beginNPCCitizen, begninNpcCityzenPosition);
    SetStartCitizen(TeamID::PLAYER, level.beginPlayerCitizen, startPlayerCitizenPosition);
    SpawnHero();
    killed = 0;
}

void GameManager::SetStartCitizen(TeamID team, int count,
                                  std::span<const Ref<SceneObject>> points) {
    // Citizen i appears at point i, so the list needs at least `count` points. A count of zero
    // spawns nobody.
    for (int i = 0; i < count; ++i) {
        Spawner::Instance()->Spawn(UnitID::MINER, At(points, i)->Position(), team,
                                   &HousesOf(team).CenterHouse());
    }
}

void GameManager::ChangeGameState(GameState newState) {
    // PAUSE itself is not remembered, so pausing twice does not lose the way back: BATTLE, PAUSE,
    // PAUSE and then a resume gives BATTLE.
    if (gameState != GameState::PAUSE) pausedState = gameState;
    gameState = newState;
    Clock::SetScale(newState == GameState::PAUSE ? 0 : 1);
}

bool GameManager::IsInLobby() const {
    // During a pause the remembered state answers, so a lobby that is paused still counts as the
    // lobby.
    return (gameState == GameState::PAUSE ? pausedState : gameState) == GameState::LOBBY;
}

void GameManager::StartGame() {
    if (gameState == GameState::END_BATTLE) return;
    ChangeGameState(GameState::BATTLE);
    StartBattleEvent.Raise();
    // Comes after the start event, so its listeners have run before the notice is raised.
    ShowUnlockFeature();
}

void GameManager::PauseGame() {
    if (gameState != GameState::END_BATTLE) ChangeGameState(GameState::PAUSE);
}

void GameManager::ResumeGame() {
    // Without a pause this enters the current state again, which keeps the state and sets the time
    // scale to 1.
    ChangeGameState(gameState == GameState::PAUSE ? pausedState : gameState);
}

void GameManager::ShowUnlockFeature() {
    const int level = GameData::PlayingLevel();
    // The stored play count must be exactly 1. With 0, or from 2 on, there is no notice.
    if (UserData::GetLevelPlayTimes(level) != 1) return;
    if (level == 6) UnlockNoticeEvent.Raise(UnlockMessage, FeaturesOfLevel6);
    if (level == 10) UnlockNoticeEvent.Raise(UnlockMessage, FeaturesOfLevel10);
}

void GameManager::OnBattleTimeOut() {
    TweetBattleResult(Spawner::Instance()->WhichTeamHaveHeighPoint());
}

void GameManager::TweetBattleResult(TeamID winTeamID) {
    if (gameState == GameState::END_BATTLE || isLeft) return;
    // The state changes before anything is recorded or raised, so a handler that reports another
    // result from within is turned away by the check above.
    ChangeGameState(GameState::END_BATTLE);
    failTeamId = OpponentOf(winTeamID);

    const int level = GameData::PlayingLevel();
    if (winTeamID == TeamID::PLAYER) {
        RecordWin(level);
    } else {
        UserData::SetTotalLoseSinceFirstWin(level, UserData::GetTotalLoseSinceFirstWin(level));
    }
    // Raised after a win has been stored, so listeners already find the new stars and any newly
    // unlocked level.
    EndBattleEvent.Raise(winTeamID);
    BattleReport::BattleEnded(*this, level);
}

void GameManager::RecordWin(int level) {
    BattleReport::LevelPassed(level);
    UserData::SetPassLevel(level);
    // Only a win at the highest unlocked level opens another. With 5 unlocked, winning level 5
    // unlocks 6, while winning level 3 again changes only the records of level 3. At MaxLevel
    // there is nothing further to unlock. `highest` is read before the unlock, so the report gets
    // the old value.
    if (const int highest = UserData::MaxUnlockedLevel(); level >= highest) {
        BattleReport::HighestLevelWon(highest);
        if (level < GameConstant::MaxLevel) UnlockNextLevel();
    }
    RateClearLevel(StarsForAWin);
}

void GameManager::UnlockNextLevel() {
    const int next = UserData::MaxUnlockedLevel() + 1;
    UserData::SetMaxUnlockedLevel(next);
    UserData::UnlockLevel(next);
}

void GameManager::RateClearLevel(int stars) {
    UserData::SetStarLevel(GameData::PlayingLevel(), stars);
}

// Sets PAUSE directly and not through ChangeGameState, so the time scale is left as it was and the
// next scene is not frozen.
void GameManager::Leave() {
    // Set before the clean-up, so that a result reported while units are being released is
    // ignored.
    isLeft = true;
    // The rest of this frame still runs, but with the next level's units: no house may train one.
    if (gameState == GameState::BATTLE) pausedState = std::exchange(gameState, GameState::PAUSE);
    CleanRoom();
}

// Can run more than once, as Leave and OnDestroy both call it. A container that no longer exists
// is skipped.
void GameManager::CleanRoom() {
    ReleaseAllOf<GameUnitPoolContainer>();
    ReleaseAllOf<EffectPoolContainer>();
    ReleaseAllOf<BasicUnitPoolContainer>();
}

LevelData& GameManager::PlayingLevelData() const { return GameData::Current().PlayingLevelData(); }

void GameManager::SetupBattleTimer() {
    const LevelData& level = PlayingLevelData();
    battleTimer->Setup(level.battleTime, level.rushTime);
}

void GameManager::PreSetBattleData() {
    GameData& data = GameData::Current();
    data.battleGameData.SetPlayerUnitData(data.userData, data.talentTreeData);
    data.battleGameData.SetEnemyUnitData(PlayingLevelData(), data.talentTreeData);
}

void GameManager::SpawnHero() {
    CallAfter(0, [this] {
        SpawnPlayerHero();
        SpawnEnemyHero();
    });
}

void GameManager::SpawnPlayerHero() {
    Soldier* unit =
        Spawner::Instance()->Spawn(PlayingLevelData().playerHeroId,
                                   playerTeamControl->heroSpawnPosTF->Position(), TeamID::PLAYER);
    // The cast gives null both for a null unit and for one that is not a Hero; either way no death
    // handler is added.
    if (auto* hero = dynamic_cast<Hero*>(unit)) {
        hero->heroDieEvent.Add(this, &GameManager::OnHeroDie);
    }
}

void GameManager::SpawnEnemyHero() {
    Spawner::Instance()->Spawn(PlayingLevelData().npcHeroId,
                               enemyTeamControl->heroSpawnPosTF->Position(), TeamID::ENEMY);
}

void GameManager::SetPlayerAge(int age) {
    playerAge = age;
    // The limits are in place before the event is raised, so listeners that read them see those of
    // the new age.
    SetLimits(TeamID::PLAYER, age);
    PlayerAgeChangeEvent.Raise(age);
}

void GameManager::SetNpcAge(int age) {
    npcAge = age;
    SetLimits(TeamID::ENEMY, age);
    NPCAgeChangeEvent.Raise(age);
}

void GameManager::SetLimits(TeamID team, int age) {
    // The age is the index into both tables, so each needs an entry for every age that a side can
    // reach.
    ArmyOf(team).SetLimit(At(GameData::Current().limitPopulation, age));
    MinersOf(team).SetLimit(At(GameData::Current().limitMiner, age));
}

UnitPopulation& GameManager::ArmyOf(TeamID team) {
    return team == TeamID::PLAYER ? playerPopulation : npcPopulation;
}

UnitPopulation& GameManager::MinersOf(TeamID team) {
    return team == TeamID::PLAYER ? playerMiner : npcMiner;
}

HouseControls& GameManager::HousesOf(TeamID team) const {
    return team == TeamID::PLAYER ? *playerHouseControl : *enemyHouseControl;
}

int GameManager::HouseDestroy() const { return Spawner::Instance()->PlayerPoint(); }

int GameManager::TimeResult() const { return battleTimer->TimeResult(); }
