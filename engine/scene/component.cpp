/*
 * Gives components their timed calls and routines, and passes changes in their state to the
 * current world. Delayed and repeated calls are small coroutines that run as tasks of the world's
 * scheduler, next to the routines. The two kinds are kept apart, so stopping one leaves the other
 * running.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/guarded.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

inline namespace engine {
namespace {

// The function is taken by value, so the coroutine keeps its own copy while it waits.
Routine Once(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine Repeatedly(const Component* owner, float firstDelay, float period,
                   std::function<void()> call) {
    // The due time advances by the period, not from when the call ran, so delays do not add up.
    // Due at 11 with a period of 2 but resumed at 11.1, it waits 1.9 and is due at 13.
    for (double due = Clock::Now() + firstDelay;; due += period) {
        co_await Seconds(due - Clock::Now());
        Guarded(owner, call);
    }
}

Scheduler& Tasks() { return World::Current().scheduler; }

}  // namespace

void Component::SetEnabled(bool value) {
    // Setting the same value again does not trouble the world.
    if (std::exchange(enabled, value) != value) World::Current().Refresh(*this);
}

void Component::Destroy() { World::Current().DestroyAt(*this, 0); }
void Component::DestroyNow() { World::Current().Destroy(*this); }

TaskId Component::StartRoutine(Routine routine) {
    // A component or object on its way out gets an empty id and the routine is dropped.
    if (life.dying || object->dying) return {};
    if (!object->IsActiveInScene()) {
        Log::Warning(Describe() + ": an inactive object cannot start a routine.");
        return {};
    }
    return Tasks().Start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Component::StopRoutines() { Tasks().Stop(*this, Scheduler::Kind::Routine); }

TaskId Component::CallAfter(float delay, std::function<void()> call) {
    // Unlike StartRoutine, this does not ask whether the object is active.
    if (life.dying) return {};
    return Tasks().Start(*this, Scheduler::Kind::Call, Once(delay, std::move(call)));
}

TaskId Component::CallEvery(float firstDelay, float period, std::function<void()> call) {
    if (life.dying) return {};
    return Tasks().Start(*this, Scheduler::Kind::Call,
                         Repeatedly(this, firstDelay, period, std::move(call)));
}

void Component::CancelCalls() { Tasks().Stop(*this, Scheduler::Kind::Call); }
void Component::StopTask(TaskId task) { Tasks().Stop(task); }
bool Component::IsTaskRunning(TaskId task) const { return Tasks().IsRunning(task); }

std::string Component::Describe() const {
    return object->Describe() + " (" + ShortTypeName(typeid(*this)) + ")";
}

void Component::Ignore(Tick tick) {
    // The mark stays with the component, while Leave takes it off the list for this tick.
    life.ignores[tick] = true;
    World::Current().Leave(*this, tick);
}

}  // namespace engine
