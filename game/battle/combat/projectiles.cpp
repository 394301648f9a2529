#include "game/battle/combat/projectiles.h"

#include "framework/ui/audio/audio_manager.h"
#include "game/battle/combat/unit_extensions.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/spawner.h"
#include "game/battle/units/soldier.h"
#include "game/battle/units/tower.h"

bool Strike(SceneObject& victim, int damage, ITargetable* attacker) {
    auto* health = victim.Find<IHealth>();
    if (!health) return false;
    health->TakeData(damage);
    if (auto* tower = dynamic_cast<IAttackerMarker*>(health)) tower->MarkAsAttacker(attacker);
    return true;
}

Projectile& Projectile::Take(Projectile& source, Vec3 start, Soldier& shooter, int damage) {
    Projectile& projectile = SpawnFrom<GameUnitPoolContainer>(source, start);
    projectile.sender = &shooter;
    projectile.damage = damage;
    projectile.JoinSideOf(shooter);
    return projectile;
}

void Projectile::JoinSideOf(const GameUnit& shooter) {
    teamID = shooter.teamID;
    Object().SetLayer(shooter.Object().Layer());
}

void Projectile::FlyStraight(Vec3 aim, float speed) {
    if (body) body->SetForward(aim - Position());
    Fly(Tween::MoveAtSpeed(Object(), aim, speed));
}

void Projectile::FlyInArc(Vec3 aim, float height, float seconds) {
    lastPosition = Position();
    Fly(Tween::Jump(Object(), aim, height, seconds).WhenStepped([this] { PointAlongFlight(); }));
}

void Projectile::Fly(Tween motion) {
    flight.Kill();
    flight = motion.WhenDone([this] { Arrive(); });
}

void Projectile::PointAlongFlight() {
    if (body) body->SetForward(Position() - lastPosition);
    lastPosition = Position();
}

void Projectile::Arrive() { ReleaseTo<GameUnitPoolContainer>(*this); }

void Arrow::OnEntered(Collider& other) {
    if (Strike(other.Object(), damage, sender.Get())) ReleaseTo<GameUnitPoolContainer>(*this);
}

void Spear::OnEntered(Collider& other) {
    if (!Strike(other.Object(), damage, sender.Get())) return;
    damage -= static_cast<int>(reducePercent * static_cast<float>(damage));
}

void AOE::OnCreate() {
    inRangeTargets.reserve(UsualCrowd);
    inRangeTowerTargets.reserve(UsualCrowd);
}

void AOE::MakeSimulationSound() {
    Utilities::Components::AudioManager::TryPlaySFX(simulationSfxID, 10);
}

void AOE::TriggerDamage() {
    MakeSimulationSound();
    const Spawner& spawner = *Spawner::Instance();
    const TeamID opponent = OpponentOf(teamID);

    // Gathered first, because a death takes its unit off the spawner's list.
    UnitExtensions::FindTargetsInRegion(Position(), damagableRange, spawner.UnitsOf(opponent),
                                        inRangeTargets);
    for (const Ref<Soldier>& soldier : inRangeTargets) soldier->TakeData(damage);

    UnitExtensions::FindTowerInRegion(Position(), damagableRange, spawner.TowersOf(opponent),
                                      inRangeTowerTargets);
    for (const Ref<Tower>& tower : inRangeTowerTargets) tower->TakeData(damage);
}

void AOE::Arrive() {
    TriggerDamage();
    if (landingEffect) {
        SpawnFrom<BasicUnitPoolContainer>(*landingEffect, Position())
            .Object()
            .SetLocalScale(Vec3(damagableRange));
    }
    Projectile::Arrive();
}
