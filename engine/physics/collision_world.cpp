#include "engine/physics/collision_world.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/scene/engine.h"

inline namespace engine {
namespace {

using SlotSet = std::vector<std::uint64_t>;
constexpr std::size_t SlotsPerWord = 64;

float Square(float value) { return value * value; }

std::uint64_t BitOf(std::size_t slot) { return std::uint64_t{1} << slot % SlotsPerWord; }

bool Holds(const SlotSet& set, std::size_t slot) {
    return slot / SlotsPerWord < set.size() && (set[slot / SlotsPerWord] & BitOf(slot)) != 0;
}

void Put(SlotSet& set, std::size_t slot) { set[slot / SlotsPerWord] |= BitOf(slot); }

/// Whether the slot was there to take.
bool Take(SlotSet& set, std::size_t slot) {
    if (!Holds(set, slot)) return false;
    set[slot / SlotsPerWord] &= ~BitOf(slot);
    return true;
}

}  // namespace

CollisionWorld::CollisionWorld() {
    Engine::Current().During(Phase::Triggers, [this] { TestTriggers(); });
    Engine::Current().During(Phase::Sweeps, [this] { TestMovedFastTriggers(); });
}

void CollisionWorld::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(slots.size());
        slots.push_back(nullptr);
    }
    collider.presence->slot = freeSlots.back();
    slots[freeSlots.back()] = &collider;
    freeSlots.pop_back();
}

void CollisionWorld::Remove(Collider& collider) {
    const std::size_t slot = collider.presence->slot;
    slots[slot] = nullptr;
    vacatedSlots.push_back(slot);
    collider.presence->contacts.clear();
    collider.presence->testedAt.reset();

    // By index, since a listener may add colliders.
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        if (slots[i] && Take(slots[i]->presence->contacts, slot)) {
            Tell(*slots[i], &TriggerListener::OnExited, collider);
        }
    }
}

void CollisionWorld::TestTriggers() {
    GatherBodies();
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        if (slots[i] && slots[i]->role != ColliderRole::Body) Test(*slots[i]);
    }
}

void CollisionWorld::TestMovedFastTriggers() {
    if (Clock::Delta() == 0) return;
    bool gathered = false;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        Collider* trigger = slots[i];
        if (!trigger || trigger->role != ColliderRole::FastTrigger) continue;
        if (trigger->presence->testedAt == trigger->Position()) continue;
        if (!std::exchange(gathered, true)) GatherBodies();
        Test(*trigger);
    }
}

void CollisionWorld::GatherBodies() {
    freeSlots.insert(freeSlots.end(), vacatedSlots.begin(), vacatedSlots.end());
    vacatedSlots.clear();
    touching.resize(slots.size() / SlotsPerWord + 1);
    nearby.resize(slots.size());

    for (auto& bodies : bodiesByLayer) bodies.clear();
    for (const Collider* collider : slots) {
        if (!collider || collider->role != ColliderRole::Body) continue;
        const CollisionShape shape = collider->Shape();
        bodiesByLayer[collider->Object().Layer()].push_back({CentreOf(shape), BoundingRadius(shape),
                                                             CoreRadius(shape),
                                                             collider->presence->slot, shape});
    }
}

void CollisionWorld::Test(Collider& trigger) {
    Collider::Presence& presence = *trigger.presence;
    presence.contacts.resize(touching.size());
    std::ranges::fill(touching, 0);
    arrivals.clear();

    const Vec3 position = trigger.Position();
    const Vec3 travel = position - std::exchange(presence.testedAt, position).value_or(position);
    if (trigger.role == ColliderRole::FastTrigger && travel != Vec3(0)) {
        FindTouchesAlong(trigger, travel);
    } else {
        FindTouchesInPlace(trigger);
    }

    const std::size_t slot = presence.slot;
    ReportExits(trigger, slot);
    ReportArrivals(trigger, slot);
}

std::span<const CollisionWorld::Body* const> CollisionWorld::BodiesNear(const Collider& trigger,
                                                                        Vec3 centre, float radius) {
    // Every body is written and only the near ones are kept: in a melee a branch here is a coin
    // toss, and costs more than the test itself.
    const Body** end = nearby.data();
    for (auto layers = Layers::MetBy(trigger.Object().Layer()).bits; layers; layers &= layers - 1) {
        for (const Body& body : bodiesByLayer[std::countr_zero(layers)]) {
            *end = &body;
            end += DistanceSquared(centre, body.centre) <= Square(radius + body.boundingRadius);
        }
    }
    return {nearby.data(), end};
}

void CollisionWorld::FindTouchesInPlace(const Collider& trigger) {
    const CollisionShape shape = trigger.Shape();
    const Vec3 centre = CentreOf(shape);
    const float coreRadius = CoreRadius(shape);
    for (const Body* body : BodiesNear(trigger, centre, BoundingRadius(shape))) {
        const float distanceSquared = DistanceSquared(centre, body->centre);
        if (distanceSquared <= Square(coreRadius + body->coreRadius) ||
            ShapesTouch(shape, body->shape)) {
            Touches(trigger, *body, distanceSquared);
        }
    }
}

void CollisionWorld::FindTouchesAlong(const Collider& trigger, Vec3 travel) {
    const CollisionShape start = Shifted(trigger.Shape(), -travel);
    const Vec3 middle = CentreOf(start) + travel / 2.0f;
    const float reach = BoundingRadius(start) + glm::length(travel) / 2;
    for (const Body* body : BodiesNear(trigger, middle, reach)) {
        if (const auto travelled = TravelUntilTouch(start, travel, body->shape)) {
            Touches(trigger, *body, *travelled);
        }
    }
}

void CollisionWorld::Touches(const Collider& trigger, const Body& body, float distance) {
    Put(touching, body.slot);
    if (!Holds(trigger.presence->contacts, body.slot)) arrivals.push_back({distance, body.slot});
}

// A listener may switch off the trigger or any body, so each report checks both afresh.

void CollisionWorld::ReportExits(Collider& trigger, std::size_t triggerSlot) {
    SlotSet& contacts = trigger.presence->contacts;
    for (std::size_t word = 0; word < contacts.size(); ++word) {
        for (auto gone = contacts[word] & ~touching[word]; gone; gone &= gone - 1) {
            const std::size_t slot = word * SlotsPerWord + std::countr_zero(gone);
            if (Take(contacts, slot)) Tell(trigger, &TriggerListener::OnExited, *slots[slot]);
            if (!slots[triggerSlot]) return;
        }
    }
}

void CollisionWorld::ReportArrivals(Collider& trigger, std::size_t triggerSlot) {
    std::sort(arrivals.begin(), arrivals.end());
    for (const Arrival& arrival : arrivals) {
        if (!slots[triggerSlot]) return;
        Collider* body = slots[arrival.slot];
        if (!body || !Layers::MetBy(trigger.Object().Layer()).Has(body->Object().Layer())) continue;
        Put(trigger.presence->contacts, arrival.slot);
        Tell(trigger, &TriggerListener::OnEntered, *body);
    }
}

void CollisionWorld::Tell(Collider& trigger, Report report, Collider& body) {
    const SceneObject& object = trigger.Object();
    for (std::size_t i = 0; i < object.Components().size() && object.IsActiveInScene(); ++i) {
        Component* component = object.Components()[i].get();
        auto* listener =
            component->IsRunning() ? dynamic_cast<TriggerListener*>(component) : nullptr;
        if (listener) Guarded(component, [&] { (listener->*report)(body); });
    }
}

}  // namespace engine
