/*
 * Checks touching, sweeping and ray casting on bare shapes, without a scene or a host. Both tests
 * walk through a table whose numbers are worked out from the shapes' sizes. Each pair of shapes is
 * tried just inside and just outside its exact place of contact and then swept towards it, while
 * each ray is compared with its distance to the surface.
 */
#include "engine/physics/collision_shape.h"

#include <gtest/gtest.h>

namespace {

const CapsuleShape Ball{.radius = 1};
const CapsuleShape Upright{.radius = 0.5f, .reach = {0, 2, 0}};
const CapsuleShape Lying{.radius = 0.5f, .reach = {3, 0, 0}};
const BoxShape Cube{.halfSize = Vec3(1)};
// Turned by 45 degrees, it points an upright edge along x and z, at a distance of Root2 from its
// centre.
const BoxShape Diamond{.halfSize = Vec3(1), .rotation = FromEuler({0, 45, 0})};
const float Root2 = std::sqrt(2.0f);

TEST(CollisionShape, ShapesTouchFromTheExactPlaceOnInEitherOrder) {
    struct Case {
        const char* name;
        CollisionShape fixed, other;
        // `contact` is where the centre of `other` lies when the two just touch, and `away` is the
        // direction that parts them. For a ball on a cap that is 2 + 0.5 + 1 = 3.5 above the
        // centre.
        Vec3 contact, away;
    };
    const BoxShape pitched{.halfSize = Vec3(1), .rotation = FromEuler({45, 0, 0})};
    const CapsuleShape leaning{.radius = 0.5f, .reach = {-2, 2, 0}};
    const Vec3 diagonal = glm::normalize(Vec3(1, 1, 0));
    for (const auto& [name, fixed, other, contact, away] : {
             Case{"balls", Ball, Ball, {2, 0, 0}, Axis::Right},
             Case{"ball on a cap", Upright, Ball, {0, 3.5f, 0}, Axis::Up},
             Case{"parallel capsules", Upright, Upright, {1, 3, 0}, Axis::Right},
             Case{"crossed capsules", Upright, Lying, {2, 1, 1}, Axis::Forward},
             Case{"cap on a side", Upright, Lying, {4, 1, 0}, Axis::Right},
             Case{"ball on an edge", Cube, Ball, Vec3(1, 1, 0) + diagonal, diagonal},
             Case{"cap on a face", Cube, Upright, {0.5f, 3.5f, 0}, Axis::Up},
             Case{"side on an edge", Cube, leaning, Vec3(2, 0, 0) + diagonal / 2.0f, diagonal},
             Case{"edge on a face", Cube, Diamond, {1 + Root2, 0, 0}, Axis::Right},
             Case{"crossed edges", Diamond, pitched, {0, 0, 2 * Root2}, Axis::Forward},
         }) {
        SCOPED_TRACE(name);
        const auto inside = Shifted(other, contact - away * 0.01f);
        const auto outside = Shifted(other, contact + away * 0.01f);
        EXPECT_TRUE(ShapesTouch(fixed, inside) && ShapesTouch(inside, fixed));
        EXPECT_FALSE(ShapesTouch(fixed, outside) || ShapesTouch(outside, fixed));

        const auto start = Shifted(other, contact + away * 10.0f);
        // Starting 10 from contact, the sweep must report 10. A missing result becomes -1 and
        // fails. The two sweeps after it stop 0.1 short or head the other way.
        EXPECT_NEAR(TravelUntilTouch(start, away * -30.0f, fixed).value_or(-1), 10, 0.02f);
        EXPECT_FALSE(TravelUntilTouch(start, away * -9.9f, fixed));
        EXPECT_FALSE(TravelUntilTouch(start, away * 30.0f, fixed));
    }
}

TEST(CollisionShape, RaysEnterAtTheSurface) {
    struct Case {
        const char* name;
        CollisionShape shape;
        Ray ray;
        float distance;
    };
    // No real distance is negative, so -1 can stand for no hit in the table.
    constexpr float Miss = -1;
    // A ray without a direction runs along +z. At y = 2.3 it passes 0.3 above the end of the axis,
    // where the cap is sqrt(0.25 - 0.09) = 0.4 deep, so it enters at 5 - 0.4 = 4.6. A ray that
    // starts inside a shape counts as a miss, while one that runs exactly along a box's base is a
    // hit.
    for (const auto& [name, shape, ray, distance] : {
             Case{"ball from afar", Ball, {{0, 0, -200}}, 199},
             Case{"ball behind", Ball, {{0, 0, 5}}, Miss},
             Case{"capsule side", Upright, {{0, 1.9f, -5}}, 4.5f},
             Case{"capsule cap", Upright, {{0, 2.3f, -5}}, 4.6f},
             Case{"down a capsule", Upright, {{0, 9, 0}, -Axis::Up}, 6.5f},
             Case{"over a capsule", Upright, {{0, 2.6f, -5}}, Miss},
             Case{"inside a capsule", Upright, {{0, 0, 0}, Axis::Up}, Miss},
             Case{"turned box", Diamond, {{0, 0, -5}}, 5 - Root2},
             Case{"along a box's base", Diamond, {{0, -1, -200}}, 200 - Root2},
             Case{"beside a box", Cube, {{1.1f, 0, -5}}, Miss},
             Case{"inside a box", Cube, {}, Miss},
         }) {
        EXPECT_NEAR(EntryDistance(ray, shape).value_or(Miss), distance, 1e-3f) << name;
    }
}

}  // namespace
