#pragma once

#include "engine/scene/routine.h"

/// Routines that belong to no scene object of the caller's. They run on when the caller is switched
/// off or destroyed, so they hold components as `Ref`s.
namespace Zentha::Common::CoroutineUtil {

TaskId StartCoroutine(Routine routine);

/// The default id is ignored.
void StopCoroutine(TaskId routine);

/// Waits on the real clock; a time of 0 or less does not wait at all.
Routine WaitForRealSeconds(float time);

}  // namespace Zentha::Common::CoroutineUtil
