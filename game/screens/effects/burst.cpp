/*
 * Draws a burst purely from a start time and a random seed. Play stores both, and each Draw
 * replays the same random numbers to work out where every piece is at that moment. Nothing is
 * drawn before the first Play or once the last piece's time is up.
 */
#include "game/screens/effects/burst.h"

#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/render/quad_batch.h"

namespace {

void AddTurnedSquare(QuadBatch& batch, Vec2 centre, float size, float radians,
                     const QuadLook& look) {
    // Half a side along the turned x axis; up is the same vector turned by a quarter.
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * (size / 2);
    const Vec2 up{-right.y, right.x};
    const std::array corners{
        QuadCorner{centre - right - up, {0, 0}}, QuadCorner{centre + right - up, {1, 0}},
        QuadCorner{centre + right + up, {1, 1}}, QuadCorner{centre - right + up, {0, 1}}};
    batch.AddPolygon(corners, look);
}

}  // namespace

void Burst::Play() {
    startedAt = Clock::RealNow();
    seed = Random::Effects().Bits();
}

void Burst::OnEnable() {
    if (playsWhenEnabled) Play();
}

void Burst::Draw(QuadBatch& batch, const Shading& shading) const {
    if (!startedAt) return;
    const auto elapsed = static_cast<float>(Clock::RealNow() - *startedAt);
    if (elapsed > emitTime + lifeTime) return;

    // Every frame draws the same numbers again, so no piece needs any state.
    RandomStream random(seed);
    for (int i = 0; i < count; ++i) {
        const float age = elapsed - random.Float(0, emitTime);
        const float heading = glm::radians(lean + random.Float(-spread, spread));
        const float launchSpeed = speed * random.Float(0.45f, 1);
        const float size = pieceSize * random.Float(0.7f, 1.15f);
        const float tumble = random.Float(-8, 8);
        // Skipping must wait until all five numbers are drawn. An earlier skip would shift the
        // numbers of the later pieces and make them jump between frames.
        if (age <= 0 || age >= lifeTime) continue;

        // Heading 0 is straight up. At the default speed of 1500 and gravity of 2600, the fastest
        // such piece is at 750 - 325 = 425 after half a second.
        const Vec2 centre = Vec2(std::sin(heading), std::cos(heading)) * (launchSpeed * age) -
                            Vec2(0, gravity * age * age / 2);
        Color tint = At(tints, i % std::ssize(tints)) * color * shading.tint;
        // Opaque until the last quarter of its life: at 90% of it, alpha is multiplied by 0.4.
        tint.a *= ClampToUnit(4 * (1 - age / lifeTime));
        AddTurnedSquare(batch, centre, size * ClampToUnit(age * 10), tumble * age,
                        {.picture = picture.get(), .color = tint});
    }
}
