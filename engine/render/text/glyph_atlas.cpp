/*
 * Gives each glyph a place in a shared sheet when it is first asked for. Find passes a new glyph's
 * outline through DistanceField to Add, which packs the fields from left to right on shelves. When
 * the last sheet has no room above its shelves, another is started.
 */
#include "engine/render/text/glyph_atlas.h"

#include "engine/base/error.h"
#include "engine/render/picture.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/font.h"

inline namespace engine {
namespace {

constexpr int sheetSide = 1024;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(Typeface typeface, unsigned glyph) {
    auto& known = At(entries, typeface);
    if (glyph >= known.size()) known.resize(glyph + 1);
    std::optional<Entry>& entry = known[glyph];
    // A glyph without a shape is remembered too, with no sheet, so it is not traced again.
    if (!entry) entry = Add(DistanceField::Of(Font::Of(typeface).Outline(glyph)));
    return *entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const DistanceField& field) {
    if (field.texels.empty()) return {};
    if (next.x + field.width > sheetSide) {
        // The next shelf starts above the tallest field of this one.
        next = {0, next.y + shelfHeight};
        shelfHeight = 0;
    }
    if (sheets.empty() || next.y + field.height > sheetSide) {
        sheets.push_back(Picture::CreateDistanceField(sheetSide, sheetSide));
        next = {0, 0};
        shelfHeight = 0;
    }
    sheets.back()->WriteDistances(next.x, next.y, field.width, field.height, field.texels);

    // Fields fall to zero at their rims, so neighbours need no gap between them.
    const Vec2 corner = next;
    const Vec2 size(field.width, field.height);
    next.x += field.width;
    shelfHeight = std::max(shelfHeight, field.height);
    const Vec2 side(sheetSide);
    return {sheets.back().get(), {corner / side, (corner + size) / side}, field.area};
}

}  // namespace engine
