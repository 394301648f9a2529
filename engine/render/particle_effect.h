#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/transient.h"
#include "engine/render/drawable.h"

inline namespace engine {

class Picture;

/// Each particle draws its own value between the two.
struct Between {
    float min = 0;
    float max = min;
};

/// One kind of particle in an effect. Lengths are in the object's units, times in scaled seconds.
///
///     {.picture = smoke, .rate = 8, .life = {1.5f, 2}, .speed = {2, 3}, .spread = 15,
///      .size = {1, 1.5f}, .growth = 3, .color = Colors::Grey, .fadeIn = 0.1f}
struct ParticleEmitter {
    std::shared_ptr<Picture> picture;  ///< None is a soft disc.

    float delay = 0;
    int burst = 0;   ///< Emitted at once, after the delay.
    float rate = 0;  ///< Emitted each second from then on.
    Between life{1};

    /// Particles are born anywhere in the ellipsoid with these half sizes around `offset`.
    Vec3 offset{0};
    Vec3 area{0};

    Between speed{0};
    Vec3 direction = Axis::Up;
    float spread = 0;      ///< The widest angle from `direction`; 180 is every way.
    Vec3 acceleration{0};  ///< In the world: gravity or wind.
    float drag = 0;        ///< How quickly the starting speed dies away, per second.

    Between size{1};
    float growth = 1;  ///< The size at the end of its life, as a multiple of the first.
    Between angle{0};
    Between spin{0};    ///< In degrees a second.
    float stretch = 0;  ///< Draws it as a streak as long as its travel in this many seconds.
    bool flat = false;  ///< Lies level instead of facing the camera.

    Color color;
    Color endTint;         ///< Multiplies the colour more and more as it ages.
    float fadeIn = 0;      ///< The share of its life that it takes to appear.
    float fadeOut = 0.4f;  ///< And to vanish.
    float glow = 0;        ///< See `QuadLook::glow`.
};

/// Smoke, fire, sparks and the like. Particles exist only for drawing and stay in the world where
/// they were born; when the effect plays and stops depends on its settings and the clock alone.
class ParticleEffect : public Renderer {
public:
    std::vector<ParticleEmitter> emitters;  ///< Later ones are drawn on top.
    float duration = 1;                     ///< How long emitters with a rate go on.
    bool loops = false;                     ///< They go on until `Stop`.
    bool playsOnEnable = true;

    /// Raised once emitting has ended and the last particle is gone; not when it is disabled.
    Event<> stopped;

    /// Starts over, keeping the particles already in the air. Does nothing while it is not running.
    void Play();

    /// Ends the emitting, and lets the particles live out their lives.
    void Stop();

    /// Removes the particles in the air.
    void Clear();

    /// From `Play` until `stopped`.
    bool IsPlaying() const { return live->playing; }

    /// From `Play` to `stopped`, for an effect that does not loop.
    float Length() const { return LengthAfterEmittingFor(duration); }

    void AddWorldQuads(QuadBatch& batch, const Camera& camera) override;

private:
    struct Particle {
        double birth;
        Vec3 origin, velocity;
        float life, size, angle, spin;
    };

    struct Stream {
        std::int64_t emitted = 0;
        std::vector<Particle> particles;
    };

    struct Live {
        bool playing = false;
        double start = 0, emittingEnd = 0, end = 0, clearedAt = -1;
        std::uint64_t seed = 0;
        std::vector<Stream> streams;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Box LocalBounds() const override;

    float LengthAfterEmittingFor(float seconds) const;
    void CatchUp(std::size_t emitterIndex);
    Particle Emit(const ParticleEmitter& emitter, double birth, std::uint64_t seed) const;
    static void Draw(const Particle& particle, const ParticleEmitter& emitter, QuadBatch& batch,
                     const glm::mat3& cameraAxes);

    Transient<Live> live;
};

}  // namespace engine
