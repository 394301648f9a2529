/*
 * Simulates particles from a schedule instead of stepping them each frame. `Play` sets the start,
 * the ends and a seed; `Stop` and `Clear` only move those times or drop particles. Drawing calls
 * `CatchUp`, which emits what the schedule owes and removes the dead, and `Draw` then computes
 * each particle's place from its age. An effect that is not drawn therefore makes no particles,
 * yet `OnLateFrame` still ends it on time. All of this state sits in `live`.
 */
#include "engine/render/particle_effect.h"

#include <limits>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/clock.h"

inline namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

/// Evenly spread over the cap of the sphere within that angle of the axis.
Vec3 DirectionWithin(Vec3 axis, float degrees, RandomStream& random) {
    // Equal steps along a sphere's axis cut off equal areas, so an even draw of the cosine spreads
    // directions evenly, where an even draw of the angle would crowd them at the axis. 90 degrees
    // draws from 0 to 1, half the sphere; 180 draws from -1 to 1, all of it.
    const float along = random.Float(std::cos(glm::radians(degrees)), 1);
    const float around = random.Float(0, glm::two_pi<float>());
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    return Facing(axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

Color ColorAt(const ParticleEmitter& emitter, float progress) {
    Color color = emitter.color * Lerp(Colors::White, emitter.endTint, progress);
    // A fade of 0 fails its test for any progress from 0 to 1, so nothing is divided by zero. With
    // `fadeOut` at 0.4, a progress of 0.9 leaves a quarter of the alpha.
    if (progress < emitter.fadeIn) color.a *= progress / emitter.fadeIn;
    if (1 - progress < emitter.fadeOut) color.a *= (1 - progress) / emitter.fadeOut;
    return color;
}

}  // namespace

void ParticleEffect::Play() {
    if (!IsRunning()) return;
    live->playing = true;
    live->start = Clock::Now();
    // Forgets an earlier `Clear`. One made at this same moment would otherwise make `CatchUp`
    // count a burst without delay as already emitted.
    live->clearedAt = -1;
    live->emittingEnd = loops ? Never : live->start + duration;
    live->end = loops ? Never : live->start + Length();
    live->seed = Random::Effects().Bits();
    for (Stream& stream : live->streams) stream.emitted = 0;
}

void ParticleEffect::Stop() {
    // Once emitting has ended the times stay as they are, so a second `Stop` cannot move the end.
    if (!live->playing || Clock::Now() >= live->emittingEnd) return;
    live->emittingEnd = Clock::Now();
    live->end =
        live->start + LengthAfterEmittingFor(static_cast<float>(Clock::Now() - live->start));
}

void ParticleEffect::Clear() {
    for (Stream& stream : live->streams) stream.particles.clear();
    live->clearedAt = Clock::Now();
    // While emitting goes on, more particles may come, so the end stays. After it, nothing is left
    // to wait for and the next `OnLateFrame` raises `stopped`.
    if (Clock::Now() >= live->emittingEnd) live->end = Clock::Now();
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    Clear();
    live->playing = false;
}

void ParticleEffect::OnLateFrame() {
    if (!live->playing || Clock::Now() < live->end) return;
    // Cleared before raising, so that a handler may call `Play` again and have it last.
    live->playing = false;
    stopped.Raise();
}

float ParticleEffect::LengthAfterEmittingFor(float seconds) const {
    float length = 0;
    for (const ParticleEmitter& emitter : emitters) {
        // An emitter with a rate may give birth until the very end, but a burst comes once, at its
        // delay. A burst at 0.5 with lives of up to 2 needs 2.5 seconds, even if the duration is
        // 1.
        const float lastBirth = emitter.rate > 0 ? seconds : std::min(emitter.delay, seconds);
        length = std::max(length, lastBirth + emitter.life.max);
    }
    return length;
}

Box ParticleEffect::LocalBounds() const {
    Vec3 reach{0};
    for (const ParticleEmitter& emitter : emitters) {
        const float life = emitter.life.max;
        // The distance fallen from rest: an acceleration of 10 over a life of 2 gives 20. Drag is
        // left out, as it only shortens the way. A growth below 1 counts as 1, because a shrinking
        // particle is largest at birth.
        const Vec3 fall = glm::abs(emitter.acceleration) * life * life / 2.0f;
        reach = glm::max(reach, glm::abs(emitter.offset) + emitter.area + fall +
                                    emitter.speed.max * life +
                                    emitter.size.max * std::max(emitter.growth, 1.0f));
    }
    return {-reach, reach};
}

void ParticleEffect::AddWorldQuads(QuadBatch& batch, const Camera& camera) {
    if (!live->playing) return;
    const glm::mat3 cameraAxes = glm::mat3_cast(camera.Object().Rotation());
    // Matches the streams to the emitters, which may have been added since the last drawing; a new
    // stream starts with nothing emitted.
    live->streams.resize(emitters.size());
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        CatchUp(i);
        for (const Particle& particle : live->streams[i].particles) {
            Draw(particle, emitters[i], batch, cameraAxes);
        }
    }
}

/// Emits what fell due since the last drawn frame, however long ago that was.
void ParticleEffect::CatchUp(std::size_t emitterIndex) {
    const ParticleEmitter& emitter = emitters[emitterIndex];
    std::int64_t& emitted = live->streams[emitterIndex].emitted;
    std::vector<Particle>& particles = live->streams[emitterIndex].particles;
    const double now = Clock::Now();
    const double first = live->start + emitter.delay;
    // Counts the particles due by a time, the burst included. Rounding puts each birth in the
    // middle of its interval: at a rate of 8, the first after the burst is due at 0.0625 seconds,
    // just the birth computed below.
    const auto dueBy = [&](double time) -> std::int64_t {
        return time < first ? 0 : emitter.burst + std::llround((time - first) * emitter.rate);
    };

    // Skips particles that would be dead by now even with the longest life, and those due before
    // the last `Clear`. After a long time undrawn, the loop thus makes only those that could still
    // be seen.
    emitted = std::max(emitted, dueBy(std::max(now - emitter.life.max, live->clearedAt)));
    for (const auto due = dueBy(std::min(now, live->emittingEnd)); emitted < due; ++emitted) {
        const auto afterBurst = static_cast<double>(emitted - emitter.burst);
        // Without a rate the count never passes the burst, so the division is not reached.
        const double birth = afterBurst < 0 ? first : first + (afterBurst + 0.5) / emitter.rate;
        // The seed depends on the effect, the emitter and the particle's number, not on the frame,
        // so a particle comes out with the same random draws at any frame rate.
        particles.push_back(Emit(emitter, birth, live->seed + (emitterIndex << 32) + emitted));
    }
    std::erase_if(particles, [now](const Particle& p) { return now >= p.birth + p.life; });
}

ParticleEffect::Particle ParticleEffect::Emit(const ParticleEmitter& emitter, double birth,
                                              std::uint64_t seed) const {
    // The draws follow the order of the code, heading first and then the fields from top to
    // bottom. Adding or moving one changes the values of those after it.
    RandomStream random(seed);
    const auto pick = [&random](Between range) { return random.Float(range.min, range.max); };
    const float scale = Object().WorldScale().x;
    const Vec3 heading = DirectionWithin(emitter.direction, emitter.spread, random);
    return {.birth = birth,
            .origin = Object().ToWorld(emitter.offset + random.InSphere() * emitter.area),
            .velocity = Object().Rotation() * heading * pick(emitter.speed) * scale,
            .life = pick(emitter.life),
            .size = pick(emitter.size) * scale,
            .angle = pick(emitter.angle),
            .spin = pick(emitter.spin)};
}

void ParticleEffect::Draw(const Particle& particle, const ParticleEmitter& emitter,
                          QuadBatch& batch, const glm::mat3& cameraAxes) {
    // Subtracted in double and only then narrowed, since a float clock would grow too coarse for
    // short ages.
    const auto age = static_cast<float>(Clock::Now() - particle.birth);
    const float progress = Fraction(0, particle.life, age);
    const float speedLeft = std::exp(-emitter.drag * age);
    // The sum of a speed that decays exponentially: with a drag of 2, one second covers about 0.43
    // of the undamped way. Zero drag needs its own case, as the formula would divide zero by zero.
    const float travel = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const Vec3 position =
        particle.origin + particle.velocity * travel + emitter.acceleration * (age * age / 2);

    const Vec3 right = emitter.flat ? Axis::Right : cameraAxes[0];
    const Vec3 up = emitter.flat ? Axis::Forward : cameraAxes[1];
    // The size changes fast at first and then settles. With a growth of 3, half a life gives 1 + 2
    // * 0.75, or 2.5 times the first size.
    Vec2 half(particle.size * Lerp(1.0f, emitter.growth, progress * (2 - progress)) / 2);
    float angle = glm::radians(particle.angle + particle.spin * age);
    // A streak points along its motion as seen in the quad's plane, which replaces `angle` and
    // `spin`. At a speed of 10 in that plane, a stretch of 0.1 makes it 1 unit longer.
    if (emitter.stretch > 0) {
        const Vec3 velocity = particle.velocity * speedLeft + emitter.acceleration * age;
        const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
        angle = std::atan2(seen.y, seen.x);
        half.x += glm::length(seen) * emitter.stretch / 2;
    }

    const float cos = std::cos(angle), sin = std::sin(angle);
    batch.SetTransform({Vec4(right * cos + up * sin, 0), Vec4(up * cos - right * sin, 0), Vec4(0),
                        Vec4(position, 1)});
    batch.AddQuad({-half, half},
                  {.picture = (emitter.picture ? emitter.picture : Picture::SoftDisc()).get(),
                   .color = ColorAt(emitter, progress),
                   .glow = emitter.glow});
}

}  // namespace engine
