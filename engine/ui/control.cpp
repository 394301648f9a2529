/*
 * Animates a control's press from one shared record: whether it is down, and when that last
 * changed. Pressing and releasing only stamp the record; each drawing works out the depth from the
 * real time since, so nothing needs a frame update.
 */
#include "engine/ui/control.h"

#include "engine/scene/clock.h"
#include "engine/ui/widget_group.h"

inline namespace engine {
namespace {

constexpr float sinkSeconds = 0.04f;
constexpr float springSeconds = 0.2f;
constexpr Color unusableTint{0.85f, 0.85f, 0.85f};

}  // namespace

// The walk starts at the control's own object, so a group there counts too.
bool Control::IsUsable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Find<WidgetGroup>();
        if (group && group->IsEnabled() && !group->usable) return false;
    }
    return usable;
}

void Control::OnPress(const PointerEvent&) {
    if (!IsUsable()) return;
    *press = {true, Clock::RealNow()};
    OnSelect();
}

void Control::OnRelease(const PointerEvent&) {
    // Without an accepted press there is nothing to spring back from.
    if (press->down) *press = {false, Clock::RealNow()};
}

// A control disabled in mid-press comes back at rest, not still held down.
void Control::OnDisable() { *press = {}; }

void Control::Shade(Shading& shading) const {
    // Only the control's own flag greys it: a page that locks while it slides keeps its colours.
    if (!usable && greyWhenUnusable) {
        shading.greyscale = true;
        shading.tint = shading.tint * unusableTint;
    }
    const float depth = PressDepth();
    if (depth == 0) return;
    const float scale = Lerp(1.0f, pressedScale, depth);
    // The spring's depth dips below 0, where the scale may pass 1 but the tint must stop at white.
    shading.tint = shading.tint * Lerp(Colors::White, pressedTint, ClampToUnit(depth));
    // Keeps the centre in place: at scale 0.93, a centre at 200 goes to 186 and is shifted back by
    // 14. This needs the scale from before the next line.
    shading.shift += Rect().WorldCentre() * (1 - scale) * shading.scale;
    shading.scale *= scale;
}

float Control::PressDepth() const {
    const auto elapsed = static_cast<float>(Clock::RealNow() - press->changedAt);
    // Begins at half depth, so the very first frame shows the press, and is full after 0.04
    // seconds.
    if (press->down) return Fraction(-sinkSeconds, sinkSeconds, elapsed);

    // Springs a little past its rest before it settles.
    const float left = 1 - Fraction(0, springSeconds, elapsed);
    // Runs from 1 through 0 at 0.05 seconds to -0.25 at 0.1, then back to 0 at 0.2.
    return left * left * (4 * left - 3);
}

}  // namespace engine
