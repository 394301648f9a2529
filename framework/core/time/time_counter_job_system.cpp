/*
 * Advances timers in batches on workers and reports the finished ones on the thread that calls
 * CompleteUpdate. The two data lists share an index, and entries leads from an id to that index,
 * so all three must change together. Finishing a timer by hand only marks it, which leaves removal
 * and callback to the same path as a timer that ran out.
 */
#include "framework/core/time/time_counter_job_system.h"

#include <algorithm>
#include <utility>

namespace Zentha::Common {
namespace {

constexpr std::size_t TimersPerBatch = 100;

}  // namespace

TimeCounterJobSystem::~TimeCounterJobSystem() {
    // A system created later may have taken this place, and it must keep it.
    if (instance == this) instance = nullptr;
}

void TimeCounterJobSystem::Update(float deltaTime) {
    job.StartBatches(inputData.size(), TimersPerBatch,
                     [this, deltaTime](std::size_t index) { Count(index, deltaTime); });
}

void TimeCounterJobSystem::CompleteUpdate() {
    job.Wait();
    // From the end, so that a removal only moves a timer that has been handled. A callback may
    // shorten the lists by any amount.
    for (std::size_t index = outputData.size(); index-- > 0;) {
        if (index < outputData.size() && outputData[index].finished) Report(index);
    }
}

void TimeCounterJobSystem::Register(float timeTarget, bool loop,
                                    DelegateTimeCounterFinished onFinished) {
    // Picking the id needs no wait, because the workers touch only the two data lists.
    Register(TakeUnusedId(), timeTarget, loop, std::move(onFinished));
}

void TimeCounterJobSystem::Register(int id, float timeTarget, bool loop,
                                    DelegateTimeCounterFinished onFinished) {
    // Adding an element may move the lists in memory while the workers still write to them.
    job.Wait();
    // The index is the list's present size, the slot that a new timer is about to fill.
    const auto [place, isNew] = entries.try_emplace(id, Entry{.index = inputData.size()});
    Entry& entry = place->second;
    if (isNew) {
        inputData.emplace_back();
        outputData.emplace_back();
        // A caller may pick an id that was freed before. Left in removedIds, it would be handed
        // out a second time while in use.
        std::erase(removedIds, id);
        if (onFinished) {
            entry.onFinished = std::make_shared<DelegateTimeCounterFinished>(std::move(onFinished));
        }
    }
    inputData[entry.index] = {id, timeTarget, loop};
}

void TimeCounterJobSystem::Stop(int id) {
    job.Wait();
    if (const auto entry = entries.find(id); entry != entries.end()) RemoveAt(entry->second.index);
}

void TimeCounterJobSystem::Finish(int id) {
    job.Wait();
    if (const auto entry = entries.find(id); entry != entries.end()) FinishAt(entry->second.index);
}

void TimeCounterJobSystem::FinishAll() {
    job.Wait();
    for (std::size_t index = 0; index < inputData.size(); ++index) FinishAt(index);
}

void TimeCounterJobSystem::Dispose() {
    job.Wait();
    inputData.clear();
    outputData.clear();
    entries.clear();
    removedIds.clear();
    autoIncrementId = 0;
}

void TimeCounterJobSystem::Count(std::size_t index, float deltaTime) {
    OutputData& output = outputData[index];
    const float target = inputData[index].timeTarget;
    const float elapsed = output.elapsedTime + deltaTime;
    // With a target of 5, 4.9 plus 0.2 is stored as 5 and finishes, while landing on exactly 5
    // waits for the next step. The old flag is kept, so that a mark set by FinishAt survives the
    // count.
    output = {std::min(elapsed, target), output.finished || elapsed > target};
}

void TimeCounterJobSystem::Report(std::size_t index) {
    // These are copies, because the slot is reset or refilled before the callback runs. The shared
    // pointer likewise outlives the entry.
    const auto [id, timeTarget, loop] = inputData[index];
    const Callback onFinished = entries.at(id).onFinished;
    if (loop) {
        // A loop starts again from 0, so the 0.2 by which 5.2 overran a target of 5 is not carried
        // over.
        outputData[index] = {};
    } else {
        RemoveAt(index);
    }
    if (onFinished) (*onFinished)(id, timeTarget, loop);
    // The callback may have registered the same id again.
    if (!loop && !entries.contains(id)) removedIds.push_back(id);
}

void TimeCounterJobSystem::FinishAt(std::size_t index) {
    outputData[index] = {.elapsedTime = inputData[index].timeTarget, .finished = true};
}

void TimeCounterJobSystem::RemoveAt(std::size_t index) {
    const int id = inputData[index].id;
    // The last timer moves into the gap, so its entry must learn the new index while back() still
    // names it. The removed id is erased at the end, since it may itself be the last one, and at()
    // throws for an id that is missing.
    entries.at(inputData.back().id).index = index;
    inputData[index] = inputData.back();
    outputData[index] = outputData.back();
    inputData.pop_back();
    outputData.pop_back();
    entries.erase(id);
}

int TimeCounterJobSystem::TakeUnusedId() {
    if (removedIds.empty()) {
        // Skips ids that callers chose themselves: with 1 and 2 in use and the counter at 0, the
        // result is 3.
        while (entries.contains(++autoIncrementId)) {
        }
        return autoIncrementId;
    }
    const int id = removedIds.back();
    removedIds.pop_back();
    return id;
}

}  // namespace Zentha::Common
