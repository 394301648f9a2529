#include "engine/physics/collision_world.h"

#include <algorithm>
#include <bit>

#include "engine/base/guarded.h"
#include "engine/scene/engine.h"

inline namespace engine {
namespace {

using SlotSet = std::vector<std::uint64_t>;
constexpr std::size_t SlotsPerWord = 64;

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

    for (auto& bodies : bodiesByLayer) bodies.clear();
    for (const Collider* collider : slots) {
        if (!collider || collider->role != ColliderRole::Body) continue;
        const CollisionShape shape = collider->Shape();
        bodiesByLayer[collider->Object().Layer()].push_back(
            {CentreOf(shape), BoundingRadius(shape), collider->presence->slot, shape});
    }
}

void CollisionWorld::Test(Collider& trigger) {
    const std::size_t slot = trigger.presence->slot;
    trigger.presence->contacts.resize(touching.size());
    FindTouches(trigger);
    ReportExits(trigger, slot);
    ReportArrivals(trigger, slot);
}

void CollisionWorld::FindTouches(Collider& trigger) {
    std::ranges::fill(touching, 0);
    arrivals.clear();

    Vec3 travel{0};
    if (trigger.role == ColliderRole::FastTrigger) {
        const Vec3 position = trigger.Position();
        travel = position - std::exchange(trigger.presence->testedAt, position).value_or(position);
    }
    const bool swept = travel != Vec3(0);
    const CollisionShape shape = Shifted(trigger.Shape(), -travel);
    const Vec3 middle = CentreOf(shape) + travel / 2.0f;
    const float reach = BoundingRadius(shape) + glm::length(travel) / 2;

    for (auto layers = Layers::MetBy(trigger.Object().Layer()).bits; layers; layers &= layers - 1) {
        for (const Body& body : bodiesByLayer[std::countr_zero(layers)]) {
            const float distanceSquared = DistanceSquared(middle, body.centre);
            const float farthest = reach + body.boundingRadius;
            if (distanceSquared > farthest * farthest) continue;
            if (!swept) {
                if (Touch(shape, body.shape)) Touches(trigger, body, distanceSquared);
            } else if (const auto travelled = TravelUntilTouch(shape, travel, body.shape)) {
                Touches(trigger, body, *travelled);
            }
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
