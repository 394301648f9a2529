#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/font.h"

inline namespace engine {

/// A glyph as the distance to its outline, which stays sharp at any size and gives outlines for
/// free: a half on the outline, 1 at `reach` inside it and 0 at `reach` outside.
struct DistanceField {
    static constexpr float texelsPerEm = 64;
    static constexpr float reach = 11 / texelsPerEm;  ///< In ems.

    /// Empty for an empty outline.
    static DistanceField Of(std::span<const OutlineEdge> outline);

    /// The field's value, in [0, 1], at a distance in ems outside the outline.
    static constexpr float ValueAt(float distance) { return 0.5f - 0.5f * distance / reach; }

    int width = 0;
    int height = 0;
    Area area;                         ///< What the texels cover, in ems from the glyph's origin.
    std::vector<std::uint8_t> texels;  ///< Bottom row first.
};

}  // namespace engine
