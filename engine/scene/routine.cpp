/*
 * Resumes a coroutine once its wait is over, forgetting that wait first because the resumed body
 * may destroy it.
 */
#include "engine/scene/routine.h"

inline namespace engine {

bool Routine::Advance() {
    if (!frame || frame.done()) return true;
    promise_type& promise = frame.promise();
    if (promise.wait && !promise.wait->IsOver()) return false;
    promise.wait = nullptr;
    frame.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return frame.done();
}

}  // namespace engine
