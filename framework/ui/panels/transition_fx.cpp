#include "framework/ui/panels/transition_fx.h"

#include "engine/ui/tweens.h"
#include "framework/core/extensions/transform_extension.h"

namespace Zentha::Pattern::UI {

void TransitionFX::Fade(float from, float to, float time) const {
    WidgetGroup& group = panel->GetCanvasGroup();
    group.alpha = from;
    FadeTo(group, to, time);
}

float TransitionFX::OffScreenX() const {
    const Rectangle& own = Rectangle::Of(panel->Object());
    const Rectangle& root = Rectangle::Of(panel->GetRootPanel().Object());
    return own.Width() * (1 - own.Pivot().x) + root.Width() / 2;
}

void TransitionFX::Slide(float from, float to, float time) const {
    Common::TransformExtension::SetX(Rectangle::Of(panel->Object()), from);
    Tween::MoveLocalX(panel->Object(), to, time);
}

}  // namespace Zentha::Pattern::UI
