#pragma once

#include "engine/base/math.h"

inline namespace engine {
class Collider;
}

/// Where the line from `unitPos` to the collider's object meets the collider; zero if it does not.
Vec3 ContactPoint(Collider& wall, Vec3 unitPos);
