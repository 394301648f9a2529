#pragma once

#include <cstdint>

#include "engine/base/math.h"

inline namespace engine {

/// A small, fast stream of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();

    /// In [min, limit); `min` when the range is empty.
    int Int(int min, int limit);

    /// In [min, max].
    float Float(float min, float max) { return Lerp(min, max, Unit()); }

    /// In [0, 1].
    float Unit();

    Vec3 InSphere();

private:
    std::uint64_t state;
};

namespace Random {

/// What the rules draw from.
RandomStream& Game();

/// What looks and sounds draw from, so that a run is the same with and without them.
RandomStream& Effects();

/// Restarts both streams. The engine calls it with the host's seed.
void Seed(std::uint64_t seed);

}  // namespace Random

}  // namespace engine
