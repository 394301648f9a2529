/*
 * Checks keyed curves and the built-in easing functions for values that jump, overshoot or come
 * out of order.
 */
#include "engine/motion/curve.h"

#include <gtest/gtest.h>

#include "engine/motion/ease.h"

namespace {

TEST(Curve, PassesThroughItsKeysInTimeOrderAndHoldsBeyondThem) {
    // The keys are out of order on purpose. Of the two at 0.5, the one given later counts.
    const Curve curve{{1, 2}, {0, 5}, {0.5f, 9}, {0.5f, 7}};
    for (const auto [time, value] : {Curve::Key{-1, 5}, {0, 5}, {0.5f, 7}, {1, 2}, {3, 2}}) {
        EXPECT_FLOAT_EQ(curve.At(time), value) << time;
    }
    EXPECT_EQ(Curve().At(1), 0);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).At(0.5f), 1);
}

TEST(Curve, NeverOvershootsASuddenRise) {
    const Curve curve{{0, 0}, {0.45f, 0.01f}, {0.5f, 1}, {1, 1}};
    // Comparing neighbours catches a dip as well as a bulge above 1; the small margin is for
    // rounding.
    for (float t = 0; t < 1; t += 0.005f) EXPECT_LE(curve.At(t), curve.At(t + 0.005f) + 1e-6f) << t;
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // BounceOut has to stay the last value for the loop to cover them all.
    for (int index = 0; index <= static_cast<int>(Ease::BounceOut); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Starts below 0 and ends above 1, so the joins at both ends are checked too.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.01f) << index << " at " << t;
        }
    }
}

}  // namespace
