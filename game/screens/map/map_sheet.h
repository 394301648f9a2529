#pragma once

#include "engine/ui/widget.h"

/// Keeps the map's painting in proportion, however wide the window is.
class MapSheet : public Widget {
public:
    float heightPerWidth = 1;

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit() {
        const float height = Rect().Width() * heightPerWidth;
        if (Rect().Height() != height) Rect().SetHeight(height);
    }
};
