#pragma once

#include <cstddef>
#include <exception>
#include <functional>

inline namespace engine {

/// Work for the worker threads, and the handle by which its owner waits for it. One Job can be
/// started again and again without allocating. The work must not touch the scene.
class Job {
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Waits for work still under way.
    ~Job();

    /// Runs `task` once on a worker thread. Like StartBatches, it first waits for earlier work.
    void Start(std::function<void()> task);

    /// Calls `step` with each index below `count`, handing `batchSize` of them to a worker at once.
    void StartBatches(std::size_t count, std::size_t batchSize,
                      std::function<void(std::size_t)> step);

    /// True when no work is under way.
    bool IsDone() const;

    /// Blocks until the work is done, then throws its first failure, if it had one.
    void Wait();

private:
    class Workers;

    std::function<void(std::size_t)> work;
    std::size_t total = 0;
    std::size_t batch = 1;

    // Guarded by the workers' lock.
    std::size_t handedOut = 0;
    std::size_t unfinished = 0;
    std::exception_ptr failure;
};

}  // namespace engine
