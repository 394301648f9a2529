/*
 * Puts plain functions in front of the shared mediator, so that callers start and stop waits
 * without touching the component. The short forms of `Start` build the event object, then go
 * through the overload that takes one, which hands the same pointer back for a later removal. Each
 * call asks for the mediator and so creates it if there is none yet.
 */
#include "framework/core/waits/wait_util.h"

#include "framework/core/waits/coroutine_mediator.h"

namespace Zentha::Common::WaitUtil {

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> countdown) {
    return CoroutineMediator::Instance()->WaitForSecond(std::move(countdown));
}

std::shared_ptr<CountdownEvent> Start(float time, std::function<void(float)> doSomething) {
    // False picks scaled time, which advances by `Clock::Delta()`.
    return Start(time, false, std::move(doSomething));
}

std::shared_ptr<CountdownEvent> Start(float time, bool unscaledTime,
                                      std::function<void(float)> doSomething) {
    // The id stays 0, so registering this countdown replaces no other, and the returned pointer is
    // what identifies it for removal.
    auto countdown = std::make_shared<CountdownEvent>();
    countdown->waitTime = time;
    countdown->unscaledTime = unscaledTime;
    countdown->doSomething = std::move(doSomething);
    return Start(std::move(countdown));
}

// With id 0 this takes out the first listed countdown that has no id of its own, whoever started
// it.
void RemoveCountdownEvent(int id) { CoroutineMediator::Instance()->RemoveTimeAction(id); }

void RemoveCountdownEvent(const std::shared_ptr<CountdownEvent>& countdown) {
    CoroutineMediator::Instance()->RemoveTimeAction(countdown);
}

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> wait) {
    return CoroutineMediator::Instance()->WaitForCondition(std::move(wait));
}

std::shared_ptr<ConditionEvent> Start(ConditionalDelegate triggerCondition,
                                      std::function<void()> doSomething) {
    auto wait = std::make_shared<ConditionEvent>();
    wait->triggerCondition = std::move(triggerCondition);
    wait->onTrigger = std::move(doSomething);
    return Start(std::move(wait));
}

void RemoveConditionEvent(int id) { CoroutineMediator::Instance()->RemoveTriggerAction(id); }

void RemoveConditionEvent(const std::shared_ptr<ConditionEvent>& wait) {
    CoroutineMediator::Instance()->RemoveTriggerAction(wait);
}

std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> client) {
    return CoroutineMediator::Instance()->AddUpdate(std::move(client));
}

// Matched by address alone, so a client can pass its own `this`.
void RemoveUpdate(const IUpdate* client) { CoroutineMediator::Instance()->RemoveUpdate(client); }

void Enqueue(std::function<void()> doSomething) {
    CoroutineMediator::Instance()->Enqueue(std::move(doSomething));
}

}  // namespace Zentha::Common::WaitUtil
