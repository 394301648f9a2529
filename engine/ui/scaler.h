#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

inline namespace engine {

enum class Scaling {
    FitWhole,  ///< The reference size always fits, and the canvas grows along the spare axis.
    Match,     ///< Follows the screen's width, its height, or a blend: see `Scaler::match`.
};

/// Decides how many pixels a unit of the canvas on its object covers. Without one it is 1.
class Scaler final : public Component {
public:
    Vec2 referenceSize{1080, 1920};
    Scaling mode = Scaling::FitWhole;
    float match = 0;  ///< 0 matches the width and 1 the height.

    float ScaleFor(Vec2 screenSize) const {
        const Vec2 ratio = screenSize / referenceSize;
        if (mode == Scaling::FitWhole) return std::min(ratio.x, ratio.y);
        return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    }
};

}  // namespace engine
