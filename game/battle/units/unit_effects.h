#pragma once

#include "engine/scene/component.h"

/// Spawns a self-releasing effect at its object whenever an event that is bound to it is raised.
class EffectSpawner : public Component {
public:
    Template<Component> effect;
    Vec3 offset{0};

    void Spawn();
};

/// Whitens the model of the soldier on its object for a moment, to show who took a blow. It is
/// enabled only for that moment.
class HitFlash : public Component {
public:
    float strength = 0.45f;
    float seconds = 0.16f;

    void Flash();

private:
    void OnFrame() override;
    void OnDisable() override { Show(0); }

    void Show(float flash) const;

    float timeLeft = 0;
};
