/*
 * Plays a panel's effects through animator triggers, and wires the buttons of `Panel1` to its own
 * stack.
 */
#include "framework/demo/panels/sample_panels.h"

namespace Zentha::Demo {

void SamplePanel::Validate() {
    PanelController::Validate();
    if (!mAnimator) mAnimator = Object().FindBelow<Animator>();
}

Routine SamplePanel::PlayEffect(std::string_view trigger) {
    mAnimator->Trigger(trigger);
    // A fixed wait, not tied to the animation: a longer one is still playing when the routine
    // ends.
    co_await Seconds(EffectSeconds);
}

void Panel1::OnStart() {
    mBtnPanel1A->clicked.Add(this, &Panel1::ShowPanel1A);
    mBtnPanel1B->clicked.Add(this, &Panel1::ShowPanel1B);
}

}  // namespace Zentha::Demo
