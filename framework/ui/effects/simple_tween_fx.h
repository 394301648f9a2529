#pragma once

#include <functional>
#include <vector>

#include "engine/base/transient.h"
#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

namespace Zentha::Components {

/// Small effects in real time, one component to a scene. A target has one bubble, highlight or
/// shake at a time: a new one cuts the old one off, without its callback. An object and its image
/// are two targets, so that a highlight leaves a bubble of the same object alone.
class SimpleTweenFX : public Component {
public:
    using Callback = std::function<void()>;

    SimpleTweenFX() { CreateAnimationCurves(); }

    /// The first to start. A later one destroys its object.
    static Ref<SimpleTweenFX> instance() { return published; }

    Curve mBubbleAnim;
    Curve mFadeInAndOutAnim;
    Curve mShakeAnim;

    /// Puts the default curves back.
    void CreateAnimationCurves();

    // The number that these three give is the tween's tag, for `Tween::KillTagged`.

    /// Swells and shrinks about `defaultScale`.
    int Bubble(SceneObject& target, Vec3 defaultScale, float time, Callback onFinished = {});
    /// Always plays the whole curve, whatever `from` and `to` say.
    int SimulateBubble(SceneObject& target, Vec3 defaultScale, float from, float to, Curve curve,
                       float time, Callback onFinished = {});

    /// Flashes the image up and leaves it transparent.
    int SingleHightLight(Image& target, float time, Callback onFinished = {});

    /// Jolts the position and the roll, then puts the target back as it was.
    void Shake(SceneObject& target, float time, float intensity, Callback onFinished = {});

    /// A fade cuts nothing off, though a highlight of the same image cuts it off.
    void FadeIn(Image& image, float time, Callback onFinished = {});
    void FadeOut(Image& image, float time, Callback onFinished = {});

private:
    /// How a target stood before its shake.
    struct RestPose {
        Ref<SceneObject> target;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnStart() override;

    /// The object stands for its transform; its image is a target of its own.
    int TagOf(const SceneObject& target) const;
    int TagOf(const Image& target) const;
    Tween Play(SceneObject& target, float time, std::function<void(float)> apply) const;
    void EndEffect(SceneObject& target);
    void EndShake(SceneObject& target);
    void Fade(Image& image, float from, float time, Callback onFinished) const;

    static inline Ref<SimpleTweenFX> published;

    Transient<std::vector<RestPose>> shaken;
};

}  // namespace Zentha::Components
