/*
 * Lays out the input as rich text in three formats and checks the glyphs that come out. One layout
 * is reused, so each format also follows on the last.
 */
#include <cmath>

#include "engine/host/headless_host.h"
#include "engine/render/text/text_layout.h"
#include "tools/fuzz/fuzz.h"

void Fuzz(std::string_view input) {
    static const HeadlessHost host;  // Its engine holds the fonts.
    TextLayout layout;
    for (const TextFormat& format :
         {TextFormat{}, TextFormat{.typeface = Typeface::Body, .wrap = false},
          TextFormat{.shrinkTo = 1, .tags = false}}) {
        layout.Set(input, format, {300, 120});
        Demand(layout.Glyphs().size() <= input.size(), "no more letters than bytes");
        for (const PlacedGlyph& letter : layout.Glyphs()) {
            // The sum is finite only if neither coordinate is infinite or NaN.
            Demand(letter.size > 0 && std::isfinite(letter.origin.x + letter.origin.y),
                   "every letter has a size and a place");
        }
    }
}
