#pragma once

#include <functional>
#include <string>

#include "engine/base/transient.h"
#include "engine/scene/component.h"

inline namespace engine {
class Animator;
}

/// Something that comes and goes with clips of the animator on its own object. It waits for them
/// in real time, so it also does over a paused battle.
class Transitioning : public Component {
public:
    /// Clip names. Without a clip, or without an animator, that step takes no time.
    std::string showAnimationClip;
    std::string hideAnimationClip;

    std::function<void()> showCompletedCallback;
    /// Runs after the object has been destroyed.
    std::function<void()> hideCompletedCallback;

    /// While the hide clip plays.
    bool IsHiding() const { return IsTaskRunning(*hiding); }

protected:
    /// Calls off a hide under way, together with what was to follow it.
    void PlayShow();

    /// Ends by destroying the object, if that is active. A hide under way just carries on.
    void PlayHide();

private:
    Animator* AnimatorFor(const std::string& clip) const;
    Routine AfterClip(float seconds, void (Transitioning::*finish)());
    void FinishShow();
    void FinishHide();

    Transient<TaskId> showing;
    Transient<TaskId> hiding;
};
