#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"

inline namespace engine {

struct DebugLine {
    Vec3 from{0};
    Vec3 to{0};
    Color color;
    float seconds = 0;  ///< Scaled. At 0 the line lasts until the next frame begins.
    bool hiddenByModels = true;
};

/// Lines that a developer draws into the world of the screen's cameras.
namespace DebugLines {

void Add(const DebugLine& line);

/// Oldest first, each with the time it has left.
std::span<const DebugLine> Showing();

}  // namespace DebugLines

}  // namespace engine
