/*
 * Gathers waits, per-frame clients and deferred callbacks into one component and works them off
 * late in the frame. Registering something stores it and switches the component on. The late step
 * then runs countdowns, conditions, clients and at most one queued action, in that order, and
 * decides whether to stay on.
 */
#include "framework/core/waits/coroutine_mediator.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/clock.h"
#include "framework/core/extensions/misc_extension.h"

namespace Zentha::Common {

Ref<CoroutineMediator> CoroutineMediator::Instance() {
    if (!instance) CreatInstance();
    return instance;
}

void CoroutineMediator::CreatInstance() {
    SceneObject& host = SceneObject::Create("CoroutineMedator");
    host.KeepAcrossScenes();
    instance = host.Add<CoroutineMediator>();
}

CoroutineMediator::Countdown CoroutineMediator::WaitForSecond(Countdown countdown) {
    countdowns.Register(countdown);
    SetEnabled(true);
    return countdown;
}

CoroutineMediator::Condition CoroutineMediator::WaitForCondition(Condition wait) {
    conditions.Register(wait);
    SetEnabled(true);
    return wait;
}

std::shared_ptr<IUpdate> CoroutineMediator::AddUpdate(std::shared_ptr<IUpdate> client) {
    if (!client) throw Error("Cannot step an empty client");
    // A client added twice is held once, so it is stepped once a frame.
    if (std::ranges::count(clients, client) == 0) clients.push_back(client);
    SetEnabled(true);
    return client;
}

void CoroutineMediator::Enqueue(std::function<void()> doSomething) {
    actions.push_back(std::make_shared<std::function<void()>>(std::move(doSomething)));
    SetEnabled(true);
}

void CoroutineMediator::RemoveUpdate(const IUpdate* client) {
    std::erase_if(clients, [client](const auto& entry) { return entry.get() == client; });
}

void CoroutineMediator::Clear() {
    countdowns.Clear();
    conditions.Clear();
    clients.clear();
    actions.clear();
    SetEnabled(false);
}

void CoroutineMediator::OnLateFrame() {
    countdowns.Step();
    conditions.Step();
    StepClients();
    RunNextAction();
    // Decided after the callbacks, so that work they have just registered keeps the component on.
    SetEnabled(!countdowns.IsEmpty() || !conditions.IsEmpty() || !clients.empty() ||
               !actions.empty());
}

void CoroutineMediator::StepClients() {
    // Updates may add or remove clients, so a copy is walked, newest first. The look into the live
    // list passes over a client that an earlier update removed.
    steppedClients = clients;
    while (!steppedClients.empty()) {
        const std::shared_ptr<IUpdate> client = std::move(steppedClients.back());
        steppedClients.pop_back();
        if (std::ranges::count(clients, client) > 0) client->Update(Clock::RealDeltaUncapped());
    }
}

void CoroutineMediator::RunNextAction() {
    if (actions.empty()) return;
    // It leaves the queue only once it has returned, unless it cleared the queue itself.
    const Action action = actions.front();
    MiscExtension::Raise(*action);
    // An action that clears the queue and enqueues another leaves a different pointer in front,
    // which must stay.
    if (!actions.empty() && actions.front() == action) actions.pop_front();
}

}  // namespace Zentha::Common
