#pragma once

#include "engine/base/transient.h"
#include "engine/motion/tween.h"
#include "framework/ui/widgets/my_alignment.h"

namespace Zentha::Components {

/// Puts the children of an object in the world in a row along x, centred on it.
class HorizontalAlignment : public MyAlignment {
public:
    float cellDistance = 1;
    float tweenTime = 0.25f;

    void AlignByTweener(const Callback& onFinish = {}) override;

private:
    Transient<Tween> tweener;
};

}  // namespace Zentha::Components
