/*
 * Listens from creation for the effect's end, so a `ParticleEffect` must be on the same object.
 */
#include "game/battle/pools/auto_release.h"

#include "engine/render/particle_effect.h"
#include "game/battle/pools/pool_containers.h"

void AutoRelease::OnCreate() {
    Object().Get<ParticleEffect>().stopped.Add(
        this, [this] { BasicUnitPoolContainer::Instance()->Release(Object()); });
}
