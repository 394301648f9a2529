#pragma once

#include <exception>

#include "engine/base/ref.h"

inline namespace engine {

void ReportFailure(const Entity* owner, const std::exception& failure);

/// Runs one callback, listener or routine step. A failure ends that step only, and is logged with
/// its owner, which may be null. Returns whether the step ran to its end.
template <class Step>
bool Guarded(const Entity* owner, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
        return false;
    }
}

}  // namespace engine
