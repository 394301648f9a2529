/*
 * Pairs animator triggers with particle effects to begin and end the display; `HideEffect` stops
 * both effects, whichever is playing.
 */
#include "game/battle/houses/upgrade_processing_effect.h"

#include "engine/motion/animator.h"
#include "engine/render/particle_effect.h"

void UpgradeProcessingEffect::ShowEffect() {
    startPTS->Play();
    upgradeAnim->Trigger("Begin");
}

void UpgradeProcessingEffect::HideEffect() {
    upgradeAnim->Trigger("Completed");
    startPTS->Stop();
    processingPTS->Stop();
}
