/*
 * Produces repeatable random numbers. Every draw comes from Bits, so a result depends on the seed
 * and the number of draws before it.
 */
#include "engine/base/random.h"

inline namespace engine {

std::uint64_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int min, int limit) {
    if (limit <= min) return min;
    // Widened first, since the difference can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomStream::Unit() {
    // The 24 bits kept fit a float exactly, and the largest, 16777215, gives exactly 1.
    constexpr float top = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 40) / top;
}

Vec3 RandomStream::InSphere() {
    // Points in the cube but outside the sphere are drawn again, so the number of draws varies.
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Game() {
    static RandomStream stream;
    return stream;
}

RandomStream& Random::Effects() {
    static RandomStream stream;
    return stream;
}

void Random::Seed(std::uint64_t seed) {
    // A third stream supplies the seeds, so that the two do not run in step.
    RandomStream seeds(seed);
    Game() = RandomStream(seeds.Bits());
    Effects() = RandomStream(seeds.Bits());
}

}  // namespace engine
