#pragma once

#include "engine/render/particle_effect.h"
#include "framework/core/pools/pools_container.h"
#include "game/battle/units/game_unit.h"

// Every object that comes and goes in a battle is taken from one of these. They stand in the boot
// scene and outlive the battles.

/// Units and projectiles.
class GameUnitPoolContainer
    : public Utilities::Common::PoolsContainer<GameUnit, GameUnitPoolContainer> {
    using PoolsContainer::PoolsContainer;
};

/// Health bars, badges, tap markers and effects that release themselves.
class BasicUnitPoolContainer
    : public Utilities::Common::PoolsContainer<Component, BasicUnitPoolContainer> {
    using PoolsContainer::PoolsContainer;
};

/// The smoke and fire of worn towers.
class EffectPoolContainer
    : public Utilities::Common::PoolsContainer<ParticleEffect, EffectPoolContainer> {
    using PoolsContainer::PoolsContainer;
};

/// A pooled copy of `source`, as the type that the source has.
template <class Container, class T>
T& SpawnFrom(T& source, Vec3 position) {
    return static_cast<T&>(Container::Instance()->Spawn(&source, position));
}

/// Safe also while the engine shuts down, when the container may be gone already.
template <class Container, class T>
void ReleaseTo(T& item) {
    if (const auto container = Container::Instance()) container->Release(&item);
}
