/*
 * Turns even progress into eased progress. Most curves here are powers of t, and a curve is turned
 * from `In` to `Out`, or back, by mirroring it as 1 - f(1 - t).
 */
#include "engine/motion/ease.h"

inline namespace engine {
namespace {

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }

float PullBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return Square(t) * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // The four parabolas meet at height 1, where x is 1, 2 and 2.5, and the last one ends there at
    // 2.75.
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return Square(x - 1.5f) + 3.0f / 4;
    if (x < 2.5f) return Square(x - 2.25f) + 15.0f / 16;
    return Square(x - 2.625f) + 63.0f / 64;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Returning here makes the ends exact, free of rounding in the formulas.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return Square(t);
        case Ease::QuadOut: return 1 - Square(1 - t);
        case Ease::CubicOut: return 1 - Cube(1 - t);
        case Ease::QuintIn: return Square(t) * Cube(t);
        case Ease::BackOut: return 1 - PullBack(1 - t);
        case Ease::BounceIn: return 1 - Bounce(1 - t);
        case Ease::BounceOut: return Bounce(t);
    }
    return t;
}

}  // namespace engine
