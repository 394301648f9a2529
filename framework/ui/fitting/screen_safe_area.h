#pragma once

#include "engine/ui/canvas.h"

namespace Zentha::Components {

/// Keeps a rectangle clear of notches and system bars. It fits once, when it starts.
class ScreenSafeArea : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Rectangle> root;

    /// These leave that corner at the screen's own.
    bool fixedTop = false;
    bool fixedBottom = false;

    /// Fits by the anchors.
    void CheckSafeArea2();

    /// Moves the top and bottom edges in by half of their unsafe margins, and logs the figures.
    void CheckSafeArea();

private:
    void OnStart() override { CheckSafeArea2(); }
};

}  // namespace Zentha::Components
