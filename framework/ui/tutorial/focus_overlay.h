#pragma once

#include "engine/ui/build.h"
#include "framework/ui/tutorial/holed_layer_mask.h"

namespace Zentha::Components {

/// Builds an overlay that fills its parent: four borders of that colour round a clear hole. It
/// starts switched off, and the caller gives it a hand.
HoledLayerMask& AddFocusOverlay(Under parent, Color dim);

}  // namespace Zentha::Components
