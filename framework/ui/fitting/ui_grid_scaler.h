#pragma once

#include "engine/ui/layout.h"

namespace Zentha::Components {

/// Keeps a grid's cells between percentages of its rectangle's size delta. A minimum above its
/// maximum wins.
class UIGridScaler : public Widget {
public:
    Ref<GridLayout> mGridLayoutGroup;  ///< The object's own when it is not set.
    bool autoScaleWidth = false;
    float cellMinWidth = 0;
    float cellMaxWidth = 0;
    bool autoScaleHeight = false;
    float cellMinHeight = 0;
    float cellMaxHeight = 0;

    void Validate() {
        if (!mGridLayoutGroup) mGridLayoutGroup = Object().Get<GridLayout>();
        Vec2& cell = mGridLayoutGroup->cellSize;
        const Vec2 least = Rect().SizeDelta() * Vec2(cellMinWidth, cellMinHeight) / 100.0f;
        const Vec2 most = Rect().SizeDelta() * Vec2(cellMaxWidth, cellMaxHeight) / 100.0f;
        const Vec2 fitted = glm::max(least, glm::min(most, cell));
        if (autoScaleWidth) cell.x = fitted.x;
        if (autoScaleHeight) cell.y = fitted.y;
    }

private:
    void OnEnable() override { Validate(); }
};

}  // namespace Zentha::Components
