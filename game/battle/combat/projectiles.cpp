/*
 * Moves projectiles along a path computed from the clock and deals their damage. Take sets the
 * shooter, damage and side, and a Fly method starts the flight; OnFrame then moves the projectile,
 * and OnLateFrame ends the flight and calls Arrive. Arrows and spears hurt what their trigger
 * touches on the way, while a shell does its damage on landing.
 */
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
    // An arc of no height is a straight line; 10 units at speed 5 take 2 seconds.
    FlyInArc(aim, 0, Distance(Position(), aim) / speed);
}

void Projectile::FlyInArc(Vec3 aim, float height, float seconds) {
    flight = Flight{Position(), aim, height, seconds, Clock::Now()};
    Follow(*flight);
}

float Projectile::Flight::Progress() const {
    // A flight that takes no time counts as finished, which also avoids dividing by zero.
    return seconds > 0 ? ClampToUnit(static_cast<float>(Clock::Now() - launchTime) / seconds) : 1;
}

void Projectile::Follow(const Flight& path) {
    const float t = path.Progress();
    const Vec3 rise = Axis::Up * (4 * path.height);
    // t * (1 - t) peaks at a quarter halfway, and the factor 4 turns that into the full height:
    // with height 4 the rise is 3 at t = 0.25 and 4 at t = 0.5.
    Object().SetPosition(Lerp(path.start, path.aim, t) + rise * (t * (1 - t)));
    // The derivative of the position above: the rise tilts the body up before halfway and down
    // after it.
    if (body) body->SetForward(path.aim - path.start + rise * (1 - 2 * t));
}

void Projectile::OnFrame() {
    if (flight) Follow(*flight);
}

// Not before now, because the trigger is swept along the last stretch after the frame callbacks.
void Projectile::OnLateFrame() {
    if (!flight || flight->Progress() < 1) return;
    // Cleared first, since Arrive gives the object back or destroys it.
    flight.reset();
    Arrive();
}

void Projectile::Arrive() { ReleaseTo<GameUnitPoolContainer>(*this); }

void Arrow::OnEntered(Collider& other) {
    if (Strike(other.Object(), damage, sender.Get())) ReleaseTo<GameUnitPoolContainer>(*this);
}

void Spear::OnEntered(Collider& other) {
    if (!Strike(other.Object(), damage, sender.Get())) return;
    // The cast drops the fraction: at 0.25 the damage goes from 100 to 75 and then to 57, and a
    // damage of 3 stays 3.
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
        const Component& blast = SpawnFrom<BasicUnitPoolContainer>(*landingEffect, Position());
        blast.Object().SetLocalScale(Vec3(damagableRange));
    }
    // Last, because it gives up the shell, whose position and range the blast still needs.
    Projectile::Arrive();
}
