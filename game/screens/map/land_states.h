#pragma once

#include <functional>

#include "game/battle/states/switch_state.h"

class LandUI;

/// A state of a level's button. It holds no data, so all the buttons share one of each.
class IUIState : public IUnitState<LandUI> {
public:
    void OnEnter(LandUI& /*land*/) override {}
    void OnExit(LandUI& /*land*/) override {}
    void OnUpdate(LandUI& /*land*/) override {}

    /// Loads the battle, between the two actions.
    virtual void Handle(int id, std::function<void()> preAction, std::function<void()> subAction);
};

class LandLockedState : public IUIState {
public:
    void OnEnter(LandUI& land) override;
};

class LandUnlockState : public IUIState {
public:
    void OnEnter(LandUI& land) override;
};

/// A cleared level looks like any other open one.
class LandClearState : public LandUnlockState {};
