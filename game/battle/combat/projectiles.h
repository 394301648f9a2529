#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/battle/units/capabilities.h"
#include "game/battle/units/game_unit.h"

class Soldier;
class Tower;

/// Hurts whatever has hit points on that object, and tells a tower who did it, if anyone. False
/// when nothing there can be hurt.
bool Strike(SceneObject& victim, int damage, ITargetable* attacker);

/// How long a lob over that distance takes.
constexpr float ArcSeconds(float distance, float speed) {
    return distance * std::numbers::pi_v<float> / speed;
}

/// Flies on its shooter's layer, and so meets only the other side. Its flight ends with its life.
class Projectile : public GameUnit {
public:
    TargetHandle sender;
    int damage = 999;
    Ref<SceneObject> body;  ///< Optional; the child that is turned to point along the flight.

    /// One from the pool, ready to fly for that unit.
    static Projectile& Take(Projectile& source, Vec3 start, Soldier& shooter, int damage);

    void JoinSideOf(const GameUnit& shooter);

    /// At that many units a second.
    void FlyStraight(Vec3 aim, float speed);
    void FlyInArc(Vec3 aim, float height, float seconds);

protected:
    /// At the end of the flight. By default it goes back to the pool.
    virtual void Arrive();

private:
    /// Kept here rather than in a tween, so that a shot allocates nothing.
    struct Flight {
        Vec3 start, aim;
        float height, seconds;
        double launchTime;

        float Progress() const;
    };

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { flight.reset(); }

    void Follow(const Flight& path);

    std::optional<Flight> flight;
};

/// Hurts the first thing with hit points that it touches.
class Arrow : public Projectile, public TriggerListener {
    void OnEntered(Collider& other) override;
};

/// Hurts everything that it passes through, less each time. It is not pooled.
class Spear : public Projectile, public TriggerListener {
public:
    float reducePercent = 0;  ///< The fraction of its damage lost with each victim.

private:
    void OnEntered(Collider& other) override;
    void Arrive() override { Object().Destroy(); }
};

/// A shell that hurts every opposing unit and tower round the point where it lands.
class AOE : public Projectile {
public:
    std::string simulationSfxID;
    float damagableRange = 4;
    Template<Component> landingEffect;  ///< Optional.

    virtual void MakeSimulationSound();
    void TriggerDamage();

private:
    void OnCreate() override;
    void Arrive() override;

    std::vector<Ref<Soldier>> inRangeTargets;
    std::vector<Ref<Tower>> inRangeTowerTargets;
};

/// Hurts everything inside the trigger on its object as that is switched on.
class Blade : public Component, public TriggerListener {
public:
    int damage = 99999;
    TargetHandle sender;

private:
    void OnEntered(Collider& other) override { Strike(other.Object(), damage, sender.Get()); }
};
