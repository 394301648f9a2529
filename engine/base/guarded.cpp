/*
 * Logs a caught failure under its owner's description, or as "callback" without an owner.
 */
#include "engine/base/guarded.h"

#include "engine/base/log.h"

inline namespace engine {

void ReportFailure(const Entity* owner, const std::exception& failure) {
    Log::Failure(owner ? owner->Describe() : "callback", failure.what());
}

}  // namespace engine
