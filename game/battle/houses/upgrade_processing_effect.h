#pragma once

#include "engine/scene/component.h"

inline namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

/// The building work round a house while its age is raised.
class UpgradeProcessingEffect : public Component {
public:
    Ref<ParticleEffect> startPTS;
    Ref<ParticleEffect> processingPTS;
    Ref<Animator> upgradeAnim;

    void ShowEffect();
    void HideEffect();
};
