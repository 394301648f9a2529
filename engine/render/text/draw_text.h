#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/text/text_style.h"

inline namespace engine {

class QuadBatch;
class TextLayout;

/// Adds a text to a batch, with the bottom left of its box at `corner`. The alpha of `color` also
/// fades tagged colours, the outline and the shadow.
void DrawText(QuadBatch& batch, const TextLayout& layout, Vec2 corner, Color color,
              const TextEffects& effects);

}  // namespace engine
