/*
 * Steps routines and delayed calls on behalf of components. Start takes a task's first step at
 * once, and Run takes the later ones. Ending a task clears its owner pointer and lowers the
 * owner's task count; the task itself stays in the list until Sweep frees it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/guarded.h"
#include "engine/scene/component.h"

inline namespace engine {

TaskId Scheduler::Start(Component& owner, Kind kind, Routine routine) {
    const TaskId id{++lastId};
    ++owner.life.tasks;
    Advance(
        *tasks.emplace_back(std::make_unique<Task>(Task{std::move(routine), &owner, kind, id})));
    return id;
}

void Scheduler::Stop(TaskId id) {
    for (const auto& task : tasks) {
        if (task->id == id) End(*task);
    }
}

void Scheduler::Stop(const Component& owner, Kind kind) {
    if (owner.life.tasks == 0) return;
    for (const auto& task : tasks) {
        if (task->owner == &owner && task->kind == kind) End(*task);
    }
}

bool Scheduler::IsRunning(TaskId id) const {
    return std::ranges::any_of(tasks,
                               [id](const auto& task) { return task->id == id && task->owner; });
}

void Scheduler::Run() {
    // Tasks started during this run lie past the count; they have taken their first step already.
    const std::size_t count = tasks.size();
    const auto run = [&](Kind kind) {
        for (std::size_t i = 0; i < count; ++i) {
            if (tasks[i]->owner && tasks[i]->kind == kind) Advance(*tasks[i]);
        }
    };
    // Delayed calls go before routines, and stand still while the clock does.
    if (Clock::Delta() > 0) run(Kind::Call);
    run(Kind::Routine);
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

void Scheduler::Advance(Task& task) {
    // Stays true if the routine gives no result, so that its task ends.
    bool ended = true;
    Guarded(task.owner, [&] { ended = task.routine.Advance(); });
    if (ended) End(task);
}

void Scheduler::End(Task& task) {
    if (task.owner) --std::exchange(task.owner, nullptr)->life.tasks;
}

}  // namespace engine
