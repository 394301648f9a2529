#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/transient.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/component.h"

inline namespace engine {

class Collider;

/// Implemented by a component that sits on the same object as a trigger.
class TriggerListener {
public:
    /// A body has come to touch the trigger, or has appeared inside it. Those of one step are
    /// reported nearest first.
    virtual void OnEntered(Collider& /*other*/) {}

    /// It has moved out, or to a layer that no longer meets the trigger's. One that is disabled,
    /// deactivated or destroyed is reported during that call, while references to it still hold.
    /// A trigger that is itself switched off forgets its bodies without a word.
    virtual void OnExited(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

enum class ColliderRole {
    /// What triggers report. Bodies do not push one another.
    Body,
    /// Reports bodies on the layers that meet its own, each fixed step. It ignores other triggers.
    Trigger,
    /// A trigger that is also tested along every move it makes, for projectiles. Its path begins
    /// where it stands in the frame it is switched on, so it may be placed before or after that.
    FastTrigger,
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// A shape that moves, turns and scales with its object, on that object's layer. Its fields may
/// change at any time.
class Collider : public Component {
public:
    ColliderRole role = ColliderRole::Body;

    /// In the object's own space.
    Vec3 centre{0};

    /// As it lies in the world now.
    virtual CollisionShape Shape() const = 0;

    /// Against this collider alone, whatever its layer and whether or not it is switched on.
    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance);

private:
    friend class CollisionWorld;

    struct Presence {
        std::size_t slot = 0;
        std::vector<std::uint64_t> contacts;  ///< A bit for the slot of each body inside.
        std::optional<Vec3> testedAt;
    };

    void OnEnable() override;
    void OnDisable() override;

    Transient<Presence> presence;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    CollisionShape Shape() const override;
};

/// Stands along its object's up axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< Caps included.

    CollisionShape Shape() const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    CollisionShape Shape() const override;
};

}  // namespace engine
