#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/transient.h"
#include "engine/scene/component.h"
#include "game/battle/computer/actions.h"

class BuyActionManager;

/// Walks through the level's timeline. The last action never gives its order: it stays current,
/// and goes on buying.
class BattleStateManager : public Component {
public:
    Ref<BuyActionManager> buyActionManager;

    IAction* CurrentAction() const { return *currentAction; }

    /// Makes the actions from the playing level's rows and enters the first.
    void SetAction();
    void OnUpdate(float battleTime);

    /// Without `recallSeft`, changing to the current action does nothing.
    void ChangeAction(IAction& newState, bool recallSeft);
    void OnDiscardRequest();

private:
    void OnStart() override { SetAction(); }

    Transient<std::vector<std::unique_ptr<IAction>>> actions;
    Transient<IAction*> currentAction;
    std::size_t currentActionIndex = 0;
};
