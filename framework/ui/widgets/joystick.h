#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace Zentha::Components {

/// An on-screen stick. While it is deflected it reports once in every fixed step.
class Joystick : public Widget, public DragHandler {
public:
    std::function<void()> onDragBegin;
    std::function<void(Vec3)> onDrag;
    std::function<void()> onDragEnd;

    Ref<SceneObject> thumb;
    float radius = 50;  ///< How far the thumb may leave the centre.
    Vec2 position{0};   ///< The deflection, within the unit disc.

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void OnFixedStep() override;
};

}  // namespace Zentha::Components
