#pragma once

#include "engine/motion/animator.h"
#include "engine/render/particle_effect.h"
#include "framework/ui/effects/fx_component.h"

namespace Zentha::Components {

/// An effect that is one state of an animator.
class FX_AnimationComponent : public FX_Component {
public:
    Ref<Animator> animator;
    int triggerValue = 0;  ///< The state's place in the animator's graph.

    void Play(bool autoDeactive, float customLifeTime = 0) override;
    void Stop() override { animator->SetEnabled(false); }
    void Clear() override {}

private:
    void Validate() override;

    const AnimationGraph::State& State() const;
};

/// An effect made of particles.
class FX_ParticleComponent : public FX_Component {
public:
    Ref<ParticleEffect> particles;

    void Play(bool autoDeactive, float customLifeTime = 0) override;
    void Stop() override { particles->Stop(); }
    void Clear() override { particles->Clear(); }

private:
    void Validate() override;
};

}  // namespace Zentha::Components
