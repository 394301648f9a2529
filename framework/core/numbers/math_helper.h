#pragma once

#include "engine/base/math.h"

namespace Zentha::Common::MathHelper {

/// To that many decimals, which may be negative. An exact half goes to the even neighbour.
float Round(float value, int decimals);

/// The level direction for a turn about the vertical axis: forward at 0 and right at 90.
Vec3 DirOfYAngle(float angleInDegrees);

}  // namespace Zentha::Common::MathHelper
