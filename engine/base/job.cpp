/*
 * Runs jobs on a small pool of threads that they share. StartBatches stores the work and queues
 * the job; workers take batches of the front job under one mutex, run them unlocked and count them
 * off. Wait blocks until none is unfinished, then sets `total` to 0, which marks the job idle. The
 * queue holds plain pointers, so a Job must outlive its work, and its destructor waits for that.
 */
#include "engine/base/job.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

inline namespace engine {

/// The threads that all jobs share, started on first use.
class Job::Workers {
public:
    static Workers& Shared() {
        static Workers workers;
        return workers;
    }

    void Submit(Job& job) {
        const std::scoped_lock lock(mutex);
        job.handedOut = 0;
        job.unfinished = job.total;
        waiting.push_back(&job);
        submitted.notify_all();
    }

    bool IsDone(const Job& job) {
        const std::scoped_lock lock(mutex);
        return job.unfinished == 0;
    }

    void WaitFor(const Job& job) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&job] { return job.unfinished == 0; });
    }

private:
    Workers() {
        // One core is left to the frame loop.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
        while (threads.size() < count) {
            threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while jobs are queued, so those are
        // handed out before the thread ends.
        while (submitted.wait(lock, stop, [this] { return !waiting.empty(); })) {
            Job& job = *waiting.front();
            const std::size_t first = job.handedOut;
            // A total of 10 with a batch of 4 is handed out as 4, 4 and 2.
            const std::size_t count = std::min(job.batch, job.total - first);
            job.handedOut += count;
            if (job.handedOut == job.total) waiting.erase(waiting.begin());

            lock.unlock();
            std::exception_ptr failure = RunBatch(job, first, count);
            lock.lock();

            // The first failure recorded is kept. It cuts short its own batch, while the other
            // batches still run.
            if (!job.failure) job.failure = std::move(failure);
            // At 0 the owner may restart or destroy the job as soon as the lock is free, so it
            // must not be touched after that.
            job.unfinished -= count;
            if (job.unfinished == 0) finished.notify_all();
        }
    }

    static std::exception_ptr RunBatch(const Job& job, std::size_t first, std::size_t count) {
        try {
            for (std::size_t index = first; index < first + count; ++index) job.work(index);
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }

    std::mutex mutex;
    std::condition_variable_any submitted;
    std::condition_variable finished;
    std::vector<Job*> waiting;
    std::vector<std::jthread> threads;  // Last, so that they end before the rest is destroyed.
};

Job::~Job() {
    // Waits without rethrowing, so a failure that nobody collected is dropped.
    if (total > 0) Workers::Shared().WaitFor(*this);
}

void Job::Start(std::function<void()> task) {
    StartBatches(1, 1, [task = std::move(task)](std::size_t) { task(); });
}

void Job::StartBatches(std::size_t count, std::size_t batchSize,
                       std::function<void(std::size_t)> step) {
    // Throws a failure left by the earlier work, in which case the new work is not started.
    Wait();
    work = std::move(step);
    total = count;
    batch = std::max<std::size_t>(batchSize, 1);
    if (total > 0) Workers::Shared().Submit(*this);
}

bool Job::IsDone() const { return total == 0 || Workers::Shared().IsDone(*this); }

void Job::Wait() {
    if (total == 0) return;
    Workers::Shared().WaitFor(*this);
    // Reset before the rethrow, so that the job can be started again after a failure.
    total = 0;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

}  // namespace engine
