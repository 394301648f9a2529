/*
 * Plays short effects as real-time tweens, tagged by target so that a new effect can find and kill
 * the one before it. Bubbles and shakes begin with EndEffect, which also puts a shaken target back
 * at its stored pose; a highlight only kills the tweens of its image's tag. Rest poses stay in a
 * shared list until their shake finishes or is cut off.
 */
#include "framework/ui/effects/simple_tween_fx.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/ui/tweens.h"

namespace Zentha::Components {

void SimpleTweenFX::CreateAnimationCurves() {
    // The values multiply the default scale: a scale of 2 becomes 2.2 at a quarter of the time and
    // 1.8 at three quarters.
    mBubbleAnim = {{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}};
    mFadeInAndOutAnim = {{0, 0}, {0.5f, 1}, {1, 0}};
    // Used as a strength here, so a shake's reach stays near its intensity to the end, and
    // EndShake is what brings the target to rest.
    mShakeAnim = mBubbleAnim;
}

int SimpleTweenFX::Bubble(SceneObject& target, Vec3 defaultScale, float time, Callback onFinished) {
    return SimulateBubble(target, defaultScale, 0, 1, mBubbleAnim, time, std::move(onFinished));
}

int SimpleTweenFX::SimulateBubble(SceneObject& target, Vec3 defaultScale, float /*from*/,
                                  float /*to*/, Curve curve, float time, Callback onFinished) {
    EndEffect(target);
    Play(target, time, [&target, defaultScale, curve = std::move(curve)](float progress) {
        target.SetLocalScale(defaultScale * curve.At(progress));
    }).WhenDone([&target, defaultScale, onFinished = std::move(onFinished)] {
        // Sets the exact default, whatever value the given curve ends on.
        target.SetLocalScale(defaultScale);
        if (onFinished) onFinished();
    });
    return TagOf(target);
}

int SimpleTweenFX::SingleHightLight(Image& target, float time, Callback onFinished) {
    Tween::KillTagged(TagOf(target));
    Tween::Progress(target.Object(), time,
                    [image = Ref(target), curve = mFadeInAndOutAnim](float progress) {
                        image->SetAlpha(curve.At(progress));
                    })
        .InRealTime()
        .Tagged(TagOf(target))
        .WhenDone(std::move(onFinished));
    return TagOf(target);
}

void SimpleTweenFX::Shake(SceneObject& target, float time, float intensity, Callback onFinished) {
    // Must come before the pose is read, or a jolted pose from a running shake would be stored as
    // the rest pose.
    EndEffect(target);
    const RestPose rest{target, target.Position(), target.Rotation(), target.LocalScale()};
    shaken->push_back(rest);
    Play(target, time, [rest, intensity, curve = mShakeAnim](float progress) {
        const float reach = curve.At(progress) * intensity;
        RandomStream& random = Random::Effects();
        // Each jolt starts from the rest position and not from the current one, so the offsets do
        // not add up.
        rest.target->SetPosition(rest.position + reach * random.InSphere());
        const float z = rest.rotation.z + random.Float(-reach, reach);
        const float w = rest.rotation.w + random.Float(-reach, reach);
        // With x and y at 0 the target turns about the z axis alone. The random changes spoil the
        // unit length, which normalizing restores.
        rest.target->SetRotation(glm::normalize(Quat(w, 0, 0, z)));
    }).WhenDone([self = Ref(this), &target, onFinished = std::move(onFinished)] {
        // The pose is put back before the callback, which therefore finds the target at rest and
        // can start another shake.
        if (self) self->EndShake(target);
        if (onFinished) onFinished();
    });
}

void SimpleTweenFX::FadeIn(Image& image, float time, Callback onFinished) {
    Fade(image, 0, time, std::move(onFinished));
}

void SimpleTweenFX::FadeOut(Image& image, float time, Callback onFinished) {
    Fade(image, 1, time, std::move(onFinished));
}

void SimpleTweenFX::OnStart() {
    if (published) return Object().Destroy();
    published = this;
}

int SimpleTweenFX::TagOf(const SceneObject& target) const {
    return target.InstanceId() + InstanceId();
}

int SimpleTweenFX::TagOf(const Image& target) const { return target.InstanceId() + InstanceId(); }

Tween SimpleTweenFX::Play(SceneObject& target, float time, std::function<void(float)> apply) const {
    return Tween::Progress(target, time, std::move(apply)).InRealTime().Tagged(TagOf(target));
}

void SimpleTweenFX::EndEffect(SceneObject& target) {
    Tween::KillTagged(TagOf(target));
    EndShake(target);
}

void SimpleTweenFX::EndShake(SceneObject& target) {
    for (const RestPose& rest : *shaken) {
        if (rest.target != &target) continue;
        target.SetPosition(rest.position);
        target.SetRotation(rest.rotation);
        target.SetLocalScale(rest.scale);
    }
    // Entries whose target is gone are dropped here as well.
    std::erase_if(*shaken,
                  [&](const RestPose& rest) { return !rest.target || rest.target == &target; });
}

void SimpleTweenFX::Fade(Image& image, float from, float time, Callback onFinished) const {
    image.SetAlpha(from);
    // The end is the opposite of the start: 0 goes to 1, and 1 goes to 0.
    FadeTo(image, 1 - from, time).InRealTime().Tagged(TagOf(image)).WhenDone(std::move(onFinished));
}

}  // namespace Zentha::Components
