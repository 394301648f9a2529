#pragma once

#include <span>
#include <vector>

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "engine/ui/rectangle.h"
#include "framework/ui/widgets/my_alignment.h"

namespace Zentha::Components {

/// Puts the active children in a row, at a fixed step.
class HorizontalAlignmentUI : public MyAlignment {
public:
    enum class Alignment { Left, Right, Center };

    /// Above 0, a row that would be wider shortens `cellDistance`, for good.
    float maxContainerWidth = 0;
    Alignment alignmentType = Alignment::Left;
    float cellDistance = 0;
    float tweenTime = 0.25f;
    bool autoWhenStart = false;
    float yOffset = 0;  ///< The step along y.

    /// Takes the children as they are now.
    void Init();

    void Align() override;
    void AlignByTweener(const Callback& onFinish = {}) override;

    /// Moves the children that `Init` took from one set of places to another, at an even pace.
    Routine IEArrangeChildren(std::vector<Vec2> from, std::vector<Vec2> to, float duration);

private:
    void OnStart() override;

    /// Takes the children, applies the width limit and gives each child's place.
    std::vector<Vec2> FindPlaces();
    Vec2 PlaceOf(float index, float count) const;
    void Blend(std::span<const Vec2> from, std::span<const Vec2> to, float share);
    Routine Glide(Callback onFinish);

    std::vector<Ref<Rectangle>> children;
    Transient<Tween> tweener;
};

}  // namespace Zentha::Components
