#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

inline namespace engine {

class Component;

/// Steps every component's routines and delayed calls, in the order they were started.
class Scheduler {
public:
    enum class Kind { Routine, Call };

    TaskId Start(Component& owner, Kind kind, Routine routine);
    void Stop(TaskId id);
    void Stop(const Component& owner, Kind kind);
    bool IsRunning(TaskId id) const;
    void Run();

    /// Frees ended tasks. It waits for the frame's end because a task may stop itself.
    void Sweep();

private:
    struct Task {
        Routine routine;
        Component* owner;  // Null once the task has ended.
        Kind kind;
        TaskId id;
    };

    static void Advance(Task& task);
    static void End(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t lastId = 0;
};

}  // namespace engine
