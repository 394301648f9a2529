#include "engine/render/text/draw_text.h"

#include "engine/render/quad_batch.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/engine_local.h"

inline namespace engine {
namespace {

/// What the field keeps beyond the fattest stroke, for the smoothing of its edge. In ems.
constexpr float smoothingRoom = 0.03f;
constexpr float mostGrowth = DistanceField::reach - smoothingRoom;

/// One coat over the whole text. Coats keep a letter's outline from covering its neighbour.
struct Coat {
    Color color;
    float growth = 0;
    Vec2 offset{0};
    bool takesTags = false;
};

Area Inset(const Area& area, Vec2 by) { return {area.min + by, area.max - by}; }

void Paint(QuadBatch& batch, const TextLayout& layout, Vec2 corner, const Coat& coat) {
    GlyphAtlas& atlas = EngineLocal<GlyphAtlas>();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const GlyphAtlas::Entry entry = atlas.Find(layout.GetTypeface(), placed.glyph);
        if (!entry.sheet) continue;

        const float weight = placed.bold ? TextLayout::boldWeight : 0;
        const float growth = std::min(coat.growth + weight, mostGrowth);
        const bool tagged = coat.takesTags && placed.color;
        const QuadLook look{
            .picture = entry.sheet,
            .color = tagged ? placed.color->WithAlpha(placed.color->a * coat.color.a) : coat.color,
            .edge = DistanceField::ValueAt(growth)};

        // The part of the field that this coat leaves clear is not worth filling.
        const Vec2 unused(mostGrowth - growth);
        const Area ems = Inset(entry.area, unused);
        const Vec2 origin = corner + placed.origin + (coat.offset + Vec2(weight, 0)) * placed.size;
        batch.AddQuad({origin + ems.min * placed.size, origin + ems.max * placed.size}, look,
                      Inset(entry.uv, unused * entry.uv.Size() / entry.area.Size()));
    }
}

}  // namespace

void DrawText(QuadBatch& batch, const TextLayout& layout, Vec2 corner, Color color,
              const TextEffects& effects) {
    // Squared, or the dark coats would show through the letters as they fade.
    const Color fade = Colors::White.WithAlpha(color.a * color.a);
    if (effects.shadow != Vec2(0)) {
        Paint(batch, layout, corner, {effects.shadowColor * fade, effects.outline, effects.shadow});
    }
    if (effects.outline > 0) {
        Paint(batch, layout, corner, {effects.outlineColor * fade, effects.outline});
    }
    Paint(batch, layout, corner, {.color = color, .takesTags = true});
}

}  // namespace engine
