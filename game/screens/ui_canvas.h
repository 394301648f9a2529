#pragma once

#include "game/screens/transitioning.h"

/// Marks the canvas under which the screen manager creates this scene's pages.
class UICanvas : public Transitioning {
public:
    void OnShow() { PlayShow(); }
    void OnHide() { PlayHide(); }

private:
    void OnStart() override;
};
