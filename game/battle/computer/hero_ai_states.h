#pragma once

#include "game/battle/states/switch_state.h"

class HeroAI;

// The autopilot's states. They are updated only in battle, and only while the hero lives.

class AIBaseState : public IUnitState<HeroAI> {
public:
    void OnEnter(HeroAI& /*ai*/) override {}
    void OnUpdate(HeroAI& /*ai*/) override {}
    void OnExit(HeroAI& /*ai*/) override {}
};

/// Holds on for a random while, then chooses again.
class AIDefState : public AIBaseState {
public:
    float minTime = 1;
    float maxTime = 5;

    void OnEnter(HeroAI& ai) override;
    void OnUpdate(HeroAI& ai) override;
    void OnExit(HeroAI& /*ai*/) override { time = 0; }

private:
    float intervalTime = 0;
    float time = 0;
};

/// The same wait, but an attack on the houses cuts it short.
class AIThinkingState : public AIDefState {
public:
    void OnUpdate(HeroAI& ai) override;
};

class AIChooseMoveDestinationState : public AIBaseState {
public:
    void OnUpdate(HeroAI& ai) override;
};

class AIWaitFinishMovingState : public AIBaseState {
public:
    void OnUpdate(HeroAI& ai) override;
};
