/*
 * Plays a show or hide clip and runs the matching finish step after the clip's length. Without a
 * clip or an animator that step runs inside the call, so a callback can come before PlayShow or
 * PlayHide returns. Showing and hiding each have a task, which lets a show call off a hide.
 */
#include "game/screens/transitioning.h"

#include "engine/motion/animator.h"

void Transitioning::PlayShow() {
    if (IsHiding()) {
        StopTask(*hiding);
        // This callback belonged to the hide just stopped. Left in place, it would run after some
        // later hide.
        hideCompletedCallback = nullptr;
    }
    StopTask(*showing);
    Animator* animator = AnimatorFor(showAnimationClip);
    if (!animator) return FinishShow();
    *showing =
        StartRoutine(AfterClip(animator->LengthOf(showAnimationClip), &Transitioning::FinishShow));
    animator->Play(showAnimationClip);
}

void Transitioning::PlayHide() {
    if (IsHiding()) return;
    Animator* animator = AnimatorFor(hideAnimationClip);
    if (!animator) return FinishHide();
    animator->Play(hideAnimationClip);
    *hiding =
        StartRoutine(AfterClip(animator->LengthOf(hideAnimationClip), &Transitioning::FinishHide));
}

Animator* Transitioning::AnimatorFor(const std::string& clip) const {
    return clip.empty() || !Object().IsActiveInScene() ? nullptr : Object().Find<Animator>();
}

Routine Transitioning::AfterClip(float seconds, void (Transitioning::*finish)()) {
    co_await RealSeconds(seconds);
    (this->*finish)();
}

void Transitioning::FinishShow() {
    // Calls a copy, so the callback may replace the member while it runs.
    if (const auto callback = showCompletedCallback) callback();
}

void Transitioning::FinishHide() {
    // Copied first, because the member goes with the object.
    const auto callback = hideCompletedCallback;
    if (Object().IsActive()) Object().DestroyNow();
    if (callback) callback();
}
