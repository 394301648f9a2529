#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/visual.h"

inline namespace engine {
class Picture;
}

/// A fountain of small pictures over the interface, such as coins or confetti. They leap from the
/// object's position, tumble, fall and fade, in real time.
class Burst : public Visual {
public:
    Burst() { takesPresses = false; }

    std::shared_ptr<Picture> picture;
    std::vector<Color> tints{Colors::White};  ///< The pieces take these in turn.
    int count = 30;
    float pieceSize = 64;
    float speed = 1500;    ///< Of the fastest piece, in canvas units a second.
    float spread = 40;     ///< Degrees to either side.
    float lean = 0;        ///< Degrees that the whole fountain tilts to the right.
    float gravity = 2600;  ///< Canvas units a second squared.
    float lifeTime = 1.4f;
    float emitTime = 0.35f;  ///< The pieces set off one after another over this long.
    bool playsWhenEnabled = false;

    /// Starts afresh.
    void Play();

    void Draw(QuadBatch& batch, const Shading& shading) const override;

private:
    void OnEnable() override;

    std::optional<double> startedAt;
    std::uint64_t seed = 0;
};
