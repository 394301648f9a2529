#pragma once

#include <string_view>
#include <vector>

#include "engine/render/particle_effect.h"

class Cursor;

/// Gives `object` the effect of that name in config/effects.json. It waits for `Play`.
ParticleEffect& AddEffect(SceneObject& object, std::string_view name);

/// That effect for the basic pool: it plays as it is spawned, and releases itself at its end.
ParticleEffect& PooledEffect(std::string_view name);

/// That effect, playing for as long as it is switched on.
ParticleEffect& LastingEffect(std::string_view name);

/// One of the effects that the pools prepare copies of.
struct EffectStock {
    ParticleEffect& effect;
    int count;
};

/// The lasting ones loop, and the pooled ones do not.
std::vector<EffectStock> StockedEffects();

/// Shows where the player has sent the hero.
Cursor& TapMarker();
