#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text/text_style.h"

inline namespace engine {

/// A straight piece of a glyph's outline.
struct OutlineEdge {
    Vec2 from{0};
    Vec2 to{0};
};

/// A typeface's shapes and measures, all in ems. Needs no graphics device.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// One of the two fonts among the assets, loaded on first use.
    static Font& Of(Typeface typeface);

    /// Reads an OpenType or TrueType file. Throws, naming the file, if it is damaged.
    Font(const std::string& fileName, std::vector<std::uint8_t> bytes);
    ~Font();

    /// A character that the font lacks gives its "missing" box.
    Glyph GlyphOf(char32_t code);
    float Kerning(unsigned left, unsigned right);
    float CapitalHeight() const;

    /// The glyph's closed contours, with curves cut into short edges.
    std::vector<OutlineEdge> Outline(unsigned glyph);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine
