/*
 * Puts two kinds of playback on the base's timer, an animator state and a particle effect. Each
 * takes its natural length from what it plays.
 */
#include "framework/ui/effects/fx_kinds.h"

#include "engine/base/error.h"

namespace Zentha::Components {

void FX_AnimationComponent::Play(bool autoDeactive, float customLifeTime) {
    FX_Component::Play(autoDeactive, customLifeTime);
    // Stop leaves the animator disabled, so a replay enables it again before it asks for the
    // state.
    animator->SetEnabled(true);
    animator->Play(State().name);
}

void FX_AnimationComponent::Validate() {
    CollectRenderers();
    lifeTime = State().clip.length;
}

const AnimationGraph::State& FX_AnimationComponent::State() const {
    return At(animator->Graph().States(), triggerValue);
}

void FX_ParticleComponent::Play(bool autoDeactive, float customLifeTime) {
    FX_Component::Play(autoDeactive, customLifeTime);
    particles->Play();
}

void FX_ParticleComponent::Validate() {
    CollectRenderers();
    lifeTime = particles->Length();
}

}  // namespace Zentha::Components
