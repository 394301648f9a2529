/*
 * Turns a glyph's closed contours into a grid of distance values. Of lays the grid over the bounds
 * plus a margin and gives each edge to Grid twice: Approach lowers the squared distances near it,
 * and Cross notes where it crosses the rows. Once all edges are in, Texels sweeps the rows, adds
 * up the crossings to tell inside from outside and scales the signed distance to bytes.
 */
#include "engine/render/text/distance_field.h"

#include <algorithm>
#include <cmath>

inline namespace engine {
namespace {

constexpr float reachInTexels = DistanceField::reach * DistanceField::texelsPerEm;

/// Per texel, the squared distance to the nearest edge so far and the edges crossed on its left.
/// The loops use plain floats and pointers so that a new glyph is quick in a debug build too.
struct Grid {
    Grid(int width, int height)
        : width(width),
          height(height),
          squared(static_cast<std::size_t>(width) * height, reachInTexels * reachInTexels),
          crossings(squared.size()) {}

    /// Visits only the texels within reach of the edge.
    void Approach(Vec2 from, Vec2 to) {
        const glm::ivec2 first = glm::max(glm::min(from, to) - reachInTexels, Vec2(0));
        const glm::ivec2 last =
            glm::min(glm::max(from, to) + reachInTexels, Vec2(width - 1, height - 1));
        const Vec2 along = to - from;
        // Its dot product with an offset from `from` is the share of the edge passed. An edge
        // without length would divide by zero, so Of skips those.
        const Vec2 toShare = along / glm::dot(along, along);
        for (int y = first.y; y <= last.y; ++y) {
            float* const row = &squared[static_cast<std::size_t>(y) * width];
            const float py = static_cast<float>(y) - from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float px = static_cast<float>(x) - from.x;
                float share = px * toShare.x + py * toShare.y;
                share = share < 0 ? 0 : share > 1 ? 1 : share;
                const float dx = px - along.x * share;
                const float dy = py - along.y * share;
                const float distance = dx * dx + dy * dy;
                row[x] = distance < row[x] ? distance : row[x];
            }
        }
    }

    // A row counts from the lower end up to, but not including, the upper one, so a corner on a
    // row counts once: edges from 1 to 3 and from 3 to 5 cross rows 1, 2 and 3, 4. A level edge
    // crosses none.
    void Cross(Vec2 from, Vec2 to) {
        const int first = static_cast<int>(std::ceil(std::min(from.y, to.y)));
        const int limit = static_cast<int>(std::ceil(std::max(from.y, to.y)));
        for (int y = first; y < limit; ++y) {
            const float x = Lerp(from.x, to.x, Fraction(from.y, to.y, static_cast<float>(y)));
            crossings[y * width + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }

    std::vector<std::uint8_t> Texels() const {
        std::vector<std::uint8_t> texels(squared.size());
        int winding = 0;  // Contours are closed, so every row ends at zero.
        for (std::size_t i = 0; i < texels.size(); ++i) {
            // Opposite directions cancel, so a hole returns to zero, while overlapping contours of
            // one direction stay filled.
            winding += crossings[i];
            const float distance = std::sqrt(squared[i]) / DistanceField::texelsPerEm;
            const float value = DistanceField::ValueAt(winding == 0 ? distance : -distance);
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative.
            texels[i] = static_cast<std::uint8_t>(value * 254.99f + 0.5f);
        }
        return texels;
    }

    int width;
    int height;
    std::vector<float> squared;
    std::vector<int> crossings;
};

// Needs at least one edge. In closed contours each `from` is also some edge's `to`, so the ends
// are enough.
Area BoundsOf(std::span<const OutlineEdge> outline) {
    Area bounds{outline.front().from, outline.front().from};
    for (const OutlineEdge& edge : outline) {
        bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    }
    return bounds;
}

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline) {
    if (outline.empty()) return {};
    const Area bounds = BoundsOf(outline);
    const Vec2 origin = bounds.min - reach;
    const Vec2 size = glm::ceil((bounds.Size() + 2 * reach) * texelsPerEm);

    Grid grid(static_cast<int>(size.x), static_cast<int>(size.y));
    // The half texel puts whole grid coordinates at the centres of texels.
    const auto toGrid = [origin](Vec2 point) { return (point - origin) * texelsPerEm - 0.5f; };
    for (const OutlineEdge& edge : outline) {
        const Vec2 from = toGrid(edge.from);
        const Vec2 to = toGrid(edge.to);
        if (from == to) continue;
        grid.Approach(from, to);
        grid.Cross(from, to);
    }
    // The size was rounded up to whole texels, so the area is worked out from it and not from the
    // bounds.
    return {grid.width, grid.height, {origin, origin + size / texelsPerEm}, grid.Texels()};
}

}  // namespace engine
