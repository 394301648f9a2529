/*
 * Tracks a tower's hit points down to its fall, along with its damage effect and the units
 * attacking it. A blow lowers the hit points, may bring the tower down, then refreshes the health
 * bar and the damage stage. InitHealthBar must run after the starting hit points are set, because
 * fractions are measured against the maximum it records.
 */
#include "game/battle/units/tower.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/battle/battle_layers.h"
#include "game/battle/combat/eye.h"
#include "game/battle/field/contact_point.h"
#include "game/battle/game_manager.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/spawner.h"
#include "game/battle/units/health_bar.h"
#include "game/data/game_data.h"

void Tower::OnCreate() {
    collider = Object().Get<Collider>();
    eye->enemyExitEvent.Add(this, &Tower::UnMarkAttacker);
    attackerList.reserve(UsualCrowd);
    isAlive = true;
}

void Tower::InitHealthBar() {
    maxHp = hp;
    if (healthBar) return;
    healthBar = HealthBar::Take(*healthTemplate, *healthTransform, BarSize::HOUSE_SIZE);
    healthBar->OnInit(teamID);
}

void Tower::SetHP(int value) {
    hp = value;
    HPChangedEvent.Raise(HPPercent());
}

float Tower::HPPercent() const {
    return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 1;
}

void Tower::TakeData(int damage) {
    if (!isAlive) return;
    SetHP(hp - damage);
    if (hp <= 0) {
        // Raised back to 0 before Die, so listeners to DieEvent never read a negative value: 10
        // hit points and a blow of 30 end at 0.
        SetHP(0);
        Die();
    }
    if (healthBar && healthBar->target == healthTransform) healthBar->UpdateHp(HPPercent());
    CheckState(HPPercent());
}

void Tower::Die() {
    MakeDieSound();
    // Cleared before the event is raised, so TakeData ignores a further blow dealt by a listener.
    SetIsAlive(false);
    DieEvent.Raise();

    Spawner& spawner = *Spawner::Instance();
    spawner.OnTowerDestroy(teamID);
    if (spawner.IsKnockOutTeam(teamID)) {
        GameManager::Instance()->TweetBattleResult(OpponentOf(teamID));
    }
}

void Tower::SetIsAlive(bool value) {
    isAlive = value;
    if (!value) Object().SetLayer(BattleLayers::FallenTowerOf(teamID));
}

void Tower::CheckState(float fraction) {
    for (const TowerHpData& stage : GameData::Current().hardData.houseVfxDestroy) {
        // The first row at or below the fraction wins, so rows must run from high to low: with
        // 0.7, 0.3 and 0, a fraction of 0.5 picks 0.3.
        if (stage.hp <= fraction) return ChangeState(stage.towerState, stage.vfx.Get());
    }
}

void Tower::ChangeState(TowerState state, ParticleEffect* vfx) {
    if (state == towerState) return;
    towerState = state;
    if (vfx_State) ReleaseTo<EffectPoolContainer>(*vfx_State);
    vfx_State = nullptr;
    if (state != TowerState::FullHP && vfx) {
        vfx_State = SpawnFrom<EffectPoolContainer>(*vfx, Position());
    }
}

Vec3 Tower::GetContactPoin(Vec3 unitPos) const { return ContactPoint(*collider, unitPos); }

void Tower::MarkAsAttacker(ITargetable* attacker) {
    if (!attacker || !eye->IsUnitInRange(attacker)) return;
    if (std::ranges::find(attackerList, attacker, &Ref<ITargetable>::Get) == attackerList.end()) {
        attackerList.emplace_back(attacker);
    }
}

void Tower::UnMarkAttacker(ITargetable* attacker) { std::erase(attackerList, attacker); }
