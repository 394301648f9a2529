#pragma once

#include "engine/render/bitmap.h"

inline namespace engine {

class ModelPass;
struct PortraitRecipe;

/// Draws a portrait and reads it back, with its colours multiplied by their alpha. Changes the
/// bound framebuffer and the viewport.
Bitmap TakePortrait(const PortraitRecipe& recipe, ModelPass& pass);

}  // namespace engine
