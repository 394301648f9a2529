#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

inline namespace engine {
class Agent;
class ModelRenderer;
}  // namespace engine

// Small components for dressing a battlefield.

/// Lights every model along its object's forward axis.
class ToonLight : public Component {
    void OnFrame() override;
};

/// Scrolls the texture of the model on its object.
class AnimatedUVs : public Component {
public:
    float scrollSpeed = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ModelRenderer> rend;
};

/// Remembers what is inside the trigger on its object.
class OnExitTrigger : public Component, public TriggerListener {
public:
    std::vector<Ref<Collider>> enterColliders;

private:
    void OnEntered(Collider& other) override { enterColliders.emplace_back(other); }
    void OnExited(Collider& other) override { std::erase(enterColliders, &other); }
};

/// Calls an agent to where it stands.
class Target : public Component {
public:
    Ref<Agent> agent;

private:
    void OnStart() override;
};

// These two only mark their objects.

class FollowTarget : public Component {
public:
    Ref<Agent> agent;
};

class LookAtCameraHelper : public Component {};
