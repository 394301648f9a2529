// The tweens that move, scale and turn scene objects.

#include <cstdint>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

inline namespace engine {
namespace {

/// Sets a property to `change(first, progress)`, where `first` is what it was at the start.
template <class T, class Change>
Tween Vary(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T),
           float seconds, Change change) {
    // The object is captured by reference but is also the target, and progress is handed on only
    // while the target lives.
    return Tween::Progress(object, seconds,
                           [=, &object, first = std::optional<T>()](float t) mutable {
                               // Read at the first change, after any delay, and kept from then on:
                               // repeats and rewinds start from the same value instead of adding
                               // up.
                               if (!first) first = (object.*get)();
                               (object.*set)(change(*first, t));
                           });
}

Tween MoveAlong(SceneObject& object, int axis, float to, float seconds) {
    const auto get = [axis](const SceneObject& moved) { return moved.LocalPosition()[axis]; };
    const auto set = [axis](SceneObject& moved, float value) {
        // Reads the whole position afresh at each change, so that tweens of x and y can run on one
        // object together.
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return Tween::Property(object, get, set, to, seconds);
}

/// A wander within the unit sphere that leaves from its centre and turns at each whole `jolts`.
Vec3 Wander(std::uint64_t seed, float jolts) {
    // A point depends only on seed and index, so one leg ends where the next begins: at 2.25 jolts
    // the result lies a quarter of the way from point 2 to point 3.
    const auto turningPoint = [seed](std::uint64_t index) {
        return index == 0 ? Vec3(0) : RandomStream(seed + index).InSphere();
    };
    // Converting a negative float to an unsigned integer is undefined, hence the floor of 0.
    const auto passed = static_cast<std::uint64_t>(std::max(jolts, 0.0f));
    return Lerp(turningPoint(passed), turningPoint(passed + 1), glm::fract(jolts));
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveAtSpeed(SceneObject& object, Vec3 to, float speed) {
    // Put this way round, the test refuses NaN as well.
    if (!(speed > 0)) throw Error("{} cannot move at speed {}.", object.Describe(), speed);
    // The duration is fixed here from the present distance: 6 units at speed 3 take 2 seconds.
    return Move(object, to, Distance(object.Position(), to) / speed).With(Ease::Linear);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to,
                    seconds);
}

Tween Tween::MoveLocalBy(SceneObject& object, Vec3 offset, float seconds) {
    return Vary(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds,
                [offset](Vec3 from, float t) { return from + offset * t; });
}

Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) {
    return MoveAlong(object, 0, to, seconds);
}

Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) {
    return MoveAlong(object, 1, to, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, float seconds) {
    const auto arc = [=](Vec3 from, float t) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so height 2 adds 1.5 at a quarter
        // of the way and 2 at the top.
        return glm::mix(from, to, t) + Axis::Up * (4 * height * t * (1 - t));
    };
    return Vary(object, &SceneObject::Position, &SceneObject::SetPosition, seconds, arc)
        .With(Ease::Linear);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::ShakeScale(SceneObject& object, float strength, float joltsPerSecond, float seconds) {
    // The seed is drawn once, so repeats shake alike. Strength 0.2 is down to 0.1 halfway and to 0
    // at the end, which restores the resting scale.
    const auto shake = [=, seed = Random::Effects().Bits()](Vec3 rest, float t) {
        return rest + Wander(seed, t * seconds * joltsPerSecond) * (strength * (1 - t));
    };
    return Vary(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, seconds, shake)
        .With(Ease::Linear);
}

Tween Tween::RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    // Scales the angles before making the quaternion, so 720 degrees turn twice; blending two
    // quaternions would lose the full turns. Multiplying on the right turns about the object's own
    // axes.
    return Vary(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds,
                [degrees](Quat from, float t) { return from * FromEuler(degrees * t); });
}

}  // namespace engine
