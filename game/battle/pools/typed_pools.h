/*
 * Names a pool class for each use, with all behaviour and the constructors inherited from
 * `CustomPool`.
 */
#pragma once

#include "engine/render/particle_effect.h"
#include "framework/core/pools/custom_pool.h"
#include "game/battle/combat/projectiles.h"

// Pools of one template each, for placing below a pool container.

class GameUnitPool : public Utilities::Common::CustomPool<GameUnit> {
    using CustomPool::CustomPool;
};

// Holds the same element type as `GameUnitPool`, yet is a distinct class.
class ProjectilePool : public Utilities::Common::CustomPool<GameUnit> {
    using CustomPool::CustomPool;
};

class ArrowPool : public Utilities::Common::CustomPool<Arrow> {
    using CustomPool::CustomPool;
};

// Takes any `Component`, like `BasicUnitPoolContainer`, and not just a `BasicUnit`.
class BasicUnitPool : public Utilities::Common::CustomPool<Component> {
    using CustomPool::CustomPool;
};

class HitFXPool : public Utilities::Common::CustomPool<ParticleEffect> {
    using CustomPool::CustomPool;
};

class ShotEffectPool : public Utilities::Common::CustomPool<ParticleEffect> {
    using CustomPool::CustomPool;
};
