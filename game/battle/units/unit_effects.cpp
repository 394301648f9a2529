/*
 * Spawns pooled effects at an object and fades a flash on a soldier's skin.
 */
#include "game/battle/units/unit_effects.h"

#include "engine/render/model_renderer.h"
#include "game/battle/pools/pool_containers.h"
#include "game/battle/units/soldier.h"

void EffectSpawner::Spawn() { SpawnFrom<BasicUnitPoolContainer>(*effect, Position() + offset); }

void HitFlash::Flash() {
    timeLeft = seconds;
    SetEnabled(true);
    Show(strength);
}

void HitFlash::OnFrame() {
    timeLeft -= Clock::Delta();
    // Disabling runs OnDisable, which clears the flash; until then it fades linearly, from 0.45 to
    // 0.225 at half time.
    if (timeLeft <= 0) return SetEnabled(false);
    Show(strength * timeLeft / seconds);
}

void HitFlash::Show(float flash) const {
    if (const auto& skin = Object().Get<Soldier>().skin) skin->material.flash = flash;
}
