/*
 * Turns a clip's progress into a pose, and gives objects real-time animators that play such poses.
 * Showing and hiding share PosePage, which sets a page's alpha and the scale of its window; Spin
 * and Pulse loop a single clip each.
 */
#include "game/scenes/kit/transitions.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/motion/ease.h"
#include "engine/ui/widget_group.h"

namespace Kit {
namespace {

void PosePage(SceneObject& page, float alpha, float windowScale) {
    page.Get<WidgetGroup>().alpha = alpha;
    if (SceneObject* window = page.FindChild("Window")) window->SetLocalScale(Vec3(windowScale));
}

void PoseShow(SceneObject& page, float progress) {
    // The fade is over halfway, after 0.14 seconds, while the window's pop runs on to the end.
    PosePage(page, ClampToUnit(progress * 2), Lerp(0.75f, 1.0f, Eased(Ease::BackOut, progress)));
}

void PoseHide(SceneObject& page, float progress) {
    PosePage(page, 1 - progress, Lerp(1.0f, 0.85f, Eased(Ease::QuadIn, progress)));
}

Animator& Animate(SceneObject& object, std::vector<AnimationGraph::State> states) {
    auto& animator = object.Add<Animator>(AnimationGraph::Make(std::move(states)));
    animator.realTime = true;
    return animator;
}

}  // namespace

Animator& AddPageTransitions(SceneObject& page) {
    // PosePage takes the group with Get, so the page must have one before a clip runs.
    if (!page.Find<WidgetGroup>()) page.Add<WidgetGroup>();
    return Animate(page, {{.clip = {std::string(ShowClip), 0.28f, false, PoseShow}},
                          {.clip = {std::string(HideClip), 0.16f, false, PoseHide}}});
}

void Spin(SceneObject& object, float seconds) {
    const auto pose = [](SceneObject& spinner, float progress) {
        spinner.SetLocalRotation(FromEuler({0, 0, -360 * progress}));
    };
    Animate(object, {{.clip = {"spin", seconds, true, pose}}});
}

void Pulse(SceneObject& object, float strength) {
    const auto pose = [strength](SceneObject& target, float progress) {
        // The sine is 0 at both ends, so the loop has no jump; a strength of 0.05 peaks at a scale
        // of 1.05 halfway.
        target.SetLocalScale(Vec3(1 + strength * std::sin(progress * std::numbers::pi_v<float>)));
    };
    Animate(object, {{.clip = {"pulse", 1.1f, true, pose}}});
}

}  // namespace Kit
