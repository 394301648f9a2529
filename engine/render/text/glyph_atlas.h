#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/text_style.h"

inline namespace engine {

class Picture;
struct DistanceField;

/// Keeps the distance field of every glyph drawn so far on shared sheets. Only drawing makes one.
class GlyphAtlas {
public:
    struct Entry {
        const Picture* sheet = nullptr;  ///< None for a glyph that has no shape.
        Area uv;
        Area area;  ///< In ems from the glyph's origin.
    };

    /// Makes the field on first use.
    Entry Find(Typeface typeface, unsigned glyph);

private:
    Entry Add(const DistanceField& field);

    std::array<std::vector<std::optional<Entry>>, 2> entries;
    std::vector<std::shared_ptr<Picture>> sheets;
    glm::ivec2 next{0};
    int shelfHeight = 0;
};

}  // namespace engine
