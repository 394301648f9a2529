#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/motion/ease.h"

inline namespace engine {

class SceneObject;
struct TweenState;

/// A handle to a value changing over time, which plays as soon as it is made:
///
///     Tween::Move(arrow, aim, 0.4f).With(Ease::Linear).WhenDone([this] { Land(); });
///     Tween::Field(image, image.color.a, 0, 0.3f).InRealTime();
///
/// Unless told otherwise it runs once, in scaled time, with `Ease::QuadOut`, from the value it
/// finds when its delay is over. It carries on while its target is inactive and ends quietly when
/// the target is destroyed. Calls on an empty handle, or after the end, do nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;

    // Any value: a float, a vector or a colour. `target` is a component or a scene object.

    /// Hands `apply` the eased progress, from 0 to 1, each frame.
    static Tween Progress(const Entity& target, float seconds, std::function<void(float)> apply);

    /// Hands `set` a value between the two ends.
    template <class T, class Setter>
        requires(!std::integral<T>)
    static Tween Between(const Entity& target, T from, std::type_identity_t<T> to, float seconds,
                         Setter set) {
        return Progress(target, seconds, [=](float t) { set(Lerp(from, to, t)); });
    }

    /// Through a getter and a setter, member functions or functions of the target:
    /// `Tween::Property(source, &SoundSource::Volume, &SoundSource::SetVolume, 0, 2)`.
    template <class Target, class Getter, class Setter,
              class T = std::decay_t<std::invoke_result_t<Getter, Target&>>>
    static Tween Property(Target& target, Getter get, Setter set, std::type_identity_t<T> to,
                          float seconds) {
        return Progress(target, seconds, [=, &target, from = std::optional<T>()](float t) mutable {
            if (!from) from = std::invoke(get, target);
            std::invoke(set, target, t == 1 ? to : Lerp(*from, to, t));
        });
    }

    /// A field that lives as long as the target does.
    template <class T>
    static Tween Field(const Entity& target, T& field, std::type_identity_t<T> to, float seconds) {
        return Property(
            target, [&field](const Entity&) { return field; },
            [&field](const Entity&, T value) { field = value; }, to, seconds);
    }

    // Scene objects.

    static Tween Move(SceneObject& object, Vec3 to, float seconds);

    /// In units a second, and linear. Throws unless the speed is positive.
    static Tween MoveAtSpeed(SceneObject& object, Vec3 to, float speed);

    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocalBy(SceneObject& object, Vec3 offset, float seconds);

    /// These leave the other two axes free.
    static Tween MoveLocalX(SceneObject& object, float to, float seconds);
    static Tween MoveLocalY(SceneObject& object, float to, float seconds);

    /// One arc that rises `height` above the straight line, linear in time.
    static Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);

    static Tween Scale(SceneObject& object, Vec3 to, float seconds);

    /// Jolts the local scale by up to `strength`, dying away to the scale it had.
    static Tween ShakeScale(SceneObject& object, float strength, float joltsPerSecond,
                            float seconds);

    /// By any angles about the object's own axes, full turns included.
    static Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);

    // Settings, to be chained on at once.

    Tween With(Ease ease) const;
    Tween After(float delay) const;
    Tween InRealTime() const;

    /// Plays that many times in all, or `Forever`, each time from the beginning.
    Tween Times(int count) const;

    /// Plays every second time backwards.
    Tween BackAndForth() const;

    /// For `KillTagged`. Many tweens may share an id.
    Tween Tagged(int id) const;

    /// Stays after it is done, to be rewound and played again, until it is killed.
    Tween Kept() const;

    /// When the delay is over, before the first change.
    Tween WhenStarted(Callback callback) const;
    /// After each change.
    Tween WhenStepped(Callback callback) const;
    /// In the frame of the last change, once fast triggers have been tested along it.
    Tween WhenDone(Callback callback) const;

    // Control.

    /// Neither killed nor, unless kept, done.
    bool Exists() const;
    /// Also during its delay.
    bool IsPlaying() const;

    /// Puts the first value back and waits for `Play`.
    void Rewind() const;
    void Play() const;

    /// Leaves the value where it is and does not call `WhenDone`.
    void Kill() const;
    static void KillTagged(int id);
    static void KillAllOf(const Entity& target);

private:
    template <class T>
    Tween Set(T TweenState::* setting, std::type_identity_t<T> value) const;

    /// Null once the tween no longer exists.
    TweenState* State() const;

    std::weak_ptr<TweenState> state;
};

}  // namespace engine
