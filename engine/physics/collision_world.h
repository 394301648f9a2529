#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

inline namespace engine {

/// Holds the running colliders and makes the triggers' reports. Internal to the physics module.
class CollisionWorld {
public:
    CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Null where a slot is free.
    const std::vector<Collider*>& Slots() const { return slots; }

private:
    /// A body as it lay when the step began.
    struct Body {
        Vec3 centre;
        float boundingRadius;
        float coreRadius;
        std::size_t slot;
        CollisionShape shape;
    };

    struct Arrival {
        float distance;
        std::size_t slot;

        auto operator<=>(const Arrival&) const = default;
    };

    using Report = void (TriggerListener::*)(Collider&);

    void TestTriggers();
    void TestMovedFastTriggers();
    void GatherBodies();
    void Test(Collider& trigger);
    std::span<const Body* const> BodiesNear(const Collider& trigger, Vec3 centre, float radius);
    void FindTouchesInPlace(const Collider& trigger);
    void FindTouchesAlong(const Collider& trigger, Vec3 travel);
    void Touches(const Collider& trigger, const Body& body, float distance);
    void ReportExits(Collider& trigger, std::size_t triggerSlot);
    void ReportArrivals(Collider& trigger, std::size_t triggerSlot);
    static void Tell(Collider& trigger, Report report, Collider& body);

    std::vector<Collider*> slots;
    std::vector<std::size_t> freeSlots;

    // Not handed out again before the next step, so that within one a slot means one collider.
    std::vector<std::size_t> vacatedSlots;

    std::array<std::vector<Body>, Layers::Count> bodiesByLayer;
    std::vector<const Body*> nearby;
    std::vector<std::uint64_t> touching;
    std::vector<Arrival> arrivals;
};

}  // namespace engine
