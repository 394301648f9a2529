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
        std::size_t slot;
        bool isPillar;  ///< Whether its pillar is its very shape.
        CollisionShape shape;
    };

    /// The bodies of one layer, each held in a pillar: an upright capsule. The pillars are stored
    /// field by field, so that the processor tests several at once.
    struct BodyList {
        std::vector<Body> bodies;
        std::vector<float> x, y, z, reach, radius;

        BodyList();
        void Clear();
        void Add(std::size_t slot, const CollisionShape& shape);
        void MarkTouched(Vec3 centre, float sphereRadius, std::span<std::int32_t> marks) const;
    };

    struct Arrival {
        float distance;
        std::size_t slot;

        auto operator<=>(const Arrival&) const = default;
    };

    using Report = void (TriggerListener::*)(Collider&);

    void Grow();
    void TestTriggers();
    void TestMovedFastTriggers();
    void GatherBodies();
    void Test(Collider& trigger);
    std::span<const Body* const> BodiesNear(const Collider& trigger, Vec3 centre, float radius);
    void FindTouchesInPlace(const Collider& trigger);
    void FindTouchesAlong(const Collider& trigger, Vec3 travel);
    bool NoteTouch(const Collider& trigger, const Body& body);
    void ReportExits(Collider& trigger, std::size_t triggerSlot);
    void ReportArrivals(Collider& trigger, std::size_t triggerSlot);
    static void Tell(Collider& trigger, Report report, Collider& body);

    std::vector<Collider*> slots;
    std::vector<std::size_t> freeSlots;

    // For each slot, the triggers that have reported its body, some of which may have lost it.
    std::vector<std::vector<std::uint64_t>> watchers;

    // Not handed out again before the next step, so that within one a slot means one collider.
    std::vector<std::size_t> vacatedSlots;

    std::array<BodyList, Layers::Count> bodiesByLayer;
    std::vector<std::int32_t> marks;
    std::vector<const Body*> nearby;
    std::vector<std::uint64_t> touching;
    std::vector<Arrival> arrivals;
};

}  // namespace engine
