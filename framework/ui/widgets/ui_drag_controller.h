#pragma once

#include "engine/ui/rectangle.h"

namespace Zentha::Components {

/// Names the rectangle in which things are kept while they are dragged.
class UIDragController : public Component {
public:
    Ref<Rectangle> dragContainer;
};

}  // namespace Zentha::Components
