/*
 * Sums up both sides of the running battle in plain numbers that can be compared or printed. Take
 * asks GlanceAt for each side, which reads the managers and then passes the side's units one by
 * one to Count. The managers are dereferenced unchecked, so a battle must be loaded. The glance
 * keeps a bare pointer to the hero and must not outlive the frame.
 */
#include "tools/playtest/modes/campaign/battle_glance.h"

#include <cmath>

#include <fmt/format.h>

#include "game/battle/game_manager.h"
#include "game/battle/spawner.h"
#include "game/battle/teams/team_controller.h"
#include "game/battle/units/hero.h"
#include "game/battle/wallets.h"
#include "game/data/records/level_data.h"
#include "game/scenes/battle/battlefield.h"

namespace Playtest {
namespace {

/// The root makes strengths add up: twice the soldiers strike twice as hard for twice as long.
float StrengthOf(const Soldier& unit) {
    // With 100 HP, 16 damage and an AttakSpeed of 1 the strength is 40. Doubling both HP and
    // damage gives 80, the same as two such soldiers. A higher AttakSpeed lowers the result.
    return std::sqrt(static_cast<float>(unit.HP() * unit.Damage()) / unit.AttakSpeed());
}

bool IsAbroad(const Soldier& unit) {
    const float forward = unit.teamID == TeamID::PLAYER ? 1 : -1;
    // The player advances towards positive z and the enemy towards negative. With a half width of
    // 3, a player's unit counts from just above z -3, an enemy's from just below 3.
    return unit.Position().z * forward > -Battlefield::Current().riverHalfWidth;
}

void Count(Soldier& unit, SideGlance& side) {
    if (unit.id == UnitID::MINER) {
        ++side.miners;
        return;
    }
    side.strength += StrengthOf(unit);
    if (IsAbroad(unit)) side.strengthAbroad += StrengthOf(unit);
    if (auto* hero = dynamic_cast<Hero*>(&unit)) {
        // Leaves before the soldier counts, so the hero adds strength but does not pull the centre
        // towards himself.
        side.hero = hero;
        return;
    }
    ++side.soldiers;
    if (unit.unitType == UnitType::MELEE) ++side.meleeSoldiers;
    if (unit.id == UnitID::ARCHER_4) ++side.catapults;
    // A running mean, which needs the count raised first: z of 2, 6 and 10 gives 2, then 4, then
    // 6. Without soldiers nothing is divided and the centre stays at zero.
    side.centre += (unit.Position() - side.centre) / static_cast<float>(side.soldiers);
}

/// `IsMaxPopulation` would put a notice on the screen.
bool IsFull(const UnitPopulation& population) { return population.Total() >= population.Limit(); }

SideGlance GlanceAt(TeamID team) {
    GameManager& manager = *GameManager::Instance();
    const Spawner& spawner = *Spawner::Instance();
    const bool isPlayer = team == TeamID::PLAYER;
    SideGlance side{.gold = BattleWallet::Of(team).Gold(),
                    .age = isPlayer ? manager.PlayerAge() : manager.NpcAge(),
                    .housesRazed = isPlayer ? spawner.PlayerPoint() : spawner.EnemeyPoint(),
                    .attacks = spawner.ControllerOf(team).IsStateAttack(),
                    .armyIsFull = IsFull(manager.ArmyOf(team)),
                    .minersAreFull = IsFull(manager.MinersOf(team))};
    for (const Ref<Soldier>& unit : spawner.UnitsOf(team)) Count(*unit, side);
    return side;
}

std::string DescribeSide(const SideGlance& side) {
    // Fixed widths, and two blanks in place of "+H", help to keep successive lines in columns.
    return fmt::format("{} age {} gold {:4} miners {} soldiers {:2}{} strength {:4.0f} razed {}",
                       side.attacks ? "attacks" : "defends", side.age, side.gold, side.miners,
                       side.soldiers, side.hero ? "+H" : "  ", side.strength, side.housesRazed);
}

}  // namespace

BattleGlance BattleGlance::Take() {
    const GameManager& manager = *GameManager::Instance();
    const LevelData& level = manager.PlayingLevelData();
    return {.own = GlanceAt(TeamID::PLAYER),
            .foe = GlanceAt(TeamID::ENEMY),
            .secondsSpent = manager.TimeResult(),
            .secondsLeft = static_cast<int>(level.battleTime) - manager.TimeResult(),
            .maxAge = level.maxAge};
}

std::string BattleGlance::Describe() const {
    return fmt::format("{:5}s  {}  |  {}", secondsSpent, DescribeSide(own), DescribeSide(foe));
}

}  // namespace Playtest
