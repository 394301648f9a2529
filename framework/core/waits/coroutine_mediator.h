#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/waits/wait_events.h"
#include "framework/core/waits/wait_managers.h"

namespace Zentha::Common {

/// Steps every wait of `WaitUtil` late in the frame, and hosts the routines of `CoroutineUtil`.
/// It switches itself off while there is nothing to step.
class CoroutineMediator : public Component {
public:
    using Countdown = std::shared_ptr<WaitUtil::CountdownEvent>;
    using Condition = std::shared_ptr<WaitUtil::ConditionEvent>;

    /// Made on first use and kept across scene loads.
    static Ref<CoroutineMediator> Instance();

    Countdown WaitForSecond(Countdown countdown);
    Condition WaitForCondition(Condition wait);
    std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> client);
    void Enqueue(std::function<void()> doSomething);

    void RemoveTimeAction(int id) { countdowns.UnRegister(id); }
    void RemoveTimeAction(const Countdown& countdown) { countdowns.UnRegister(countdown); }
    void RemoveTriggerAction(int id) { conditions.UnRegister(id); }
    void RemoveTriggerAction(const Condition& wait) { conditions.UnRegister(wait); }
    void RemoveUpdate(const IUpdate* client);

    /// Drops every wait, client and queued callback without calling it.
    void Clear();

private:
    using Action = std::shared_ptr<std::function<void()>>;

    static void CreatInstance();

    void OnLateFrame() override;
    void OnAppPause(bool paused) override { countdowns.OnPause(paused); }

    void StepClients();
    void RunNextAction();

    static inline Ref<CoroutineMediator> instance;

    CountdownEventsManager countdowns;
    ConditionEventsManager conditions;
    std::vector<std::shared_ptr<IUpdate>> clients;
    std::vector<std::shared_ptr<IUpdate>> steppedClients;
    std::deque<Action> actions;
};

}  // namespace Zentha::Common
