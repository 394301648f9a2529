/*
 * Finds the bodies that touch each trigger and tells the listeners on the trigger's object what
 * has changed. Every enabled collider has a slot, and sets of slots are kept as bits: a trigger's
 * contacts are the bodies inside it, and a body's watchers are the triggers that have reported it.
 * A pass gathers the bodies by layer, then for one trigger at a time finds touches, reports exits
 * and reports arrivals. The touching, arrivals, marks and nearby buffers are shared by all tests,
 * so one test must end before the next begins.
 */
#include "engine/physics/collision_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/scene/engine.h"

inline namespace engine {
namespace {

using SlotSet = std::vector<std::uint64_t>;
constexpr std::size_t SlotsPerWord = 64;

/// Slots are added this many at a time, so that the sets of them seldom have to grow.
constexpr std::size_t SlotsPerGrowth = 4 * SlotsPerWord;

float Square(float value) { return value * value; }

// The remainder binds tighter than the shift: slot 70 is bit 6 of word 1.
std::uint64_t BitOf(std::size_t slot) { return std::uint64_t{1} << slot % SlotsPerWord; }

// A set too short for the slot counts as not holding it, as with contacts that were cleared or not
// yet sized.
bool Holds(const SlotSet& set, std::size_t slot) {
    return slot / SlotsPerWord < set.size() && (set[slot / SlotsPerWord] & BitOf(slot)) != 0;
}

// Unlike Holds, this checks no bounds: the set must already be long enough for the slot.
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

CollisionWorld::BodyList::BodyList() {
    constexpr std::size_t UsualBodies = 64;
    bodies.reserve(UsualBodies);
    for (std::vector<float>* field : {&x, &y, &z, &reach, &radius}) field->reserve(UsualBodies);
}

void CollisionWorld::BodyList::Clear() {
    bodies.clear();
    for (std::vector<float>* field : {&x, &y, &z, &reach, &radius}) field->clear();
}

// Entry i of each array belongs to the same body, so all of them must grow together. An upright
// capsule keeps its true radius and reach; any other shape is stood in for by its bounding sphere,
// which may claim a touch that the shape itself does not make.
void CollisionWorld::BodyList::Add(std::size_t slot, const CollisionShape& shape) {
    constexpr float Upright = 1e-5f;
    const auto* capsule = std::get_if<CapsuleShape>(&shape);
    const bool isPillar =
        capsule && std::abs(capsule->reach.x) + std::abs(capsule->reach.z) < Upright;
    const Vec3 centre = CentreOf(shape);
    bodies.push_back({slot, isPillar, shape});
    x.push_back(centre.x);
    y.push_back(centre.y);
    z.push_back(centre.z);
    reach.push_back(isPillar ? std::abs(capsule->reach.y) : 0);
    radius.push_back(isPillar ? capsule->radius : BoundingRadius(shape));
}

void CollisionWorld::BodyList::MarkTouched(Vec3 centre, float sphereRadius,
                                           std::span<std::int32_t> marks) const {
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The height difference counts only past the end of the pillar's segment. With the
        // pillar's centre at 1 and a reach of 0.5, a sphere centred at 2 is 0.5 beyond, and one at
        // 1.2 is 0 beyond.
        const float beyondEnd = std::max(std::abs(y[i] - centre.y) - reach[i], 0.0f);
        marks[i] = Square(x[i] - centre.x) + Square(beyondEnd) + Square(z[i] - centre.z) <=
                   Square(sphereRadius + radius[i]);
    }
}

// Everything indexed by slot grows at once: the first call makes 256 slots, or 4 words to a set. A
// trigger's contacts are left out and catch up in its next Test.
void CollisionWorld::Grow() {
    const std::size_t count = watchers.size() + SlotsPerGrowth;
    touching.resize(count / SlotsPerWord);
    watchers.resize(count);
    for (SlotSet& set : watchers) set.resize(touching.size());
    marks.resize(count);
    nearby.resize(count + 1);
    arrivals.reserve(count);
    for (auto* list : {&freeSlots, &vacatedSlots}) list->reserve(count);
}

void CollisionWorld::Add(Collider& collider) {
    if (freeSlots.empty()) {
        if (slots.size() == watchers.size()) Grow();
        freeSlots.push_back(slots.size());
        slots.push_back(nullptr);
    }
    collider.presence->contacts.reserve(touching.size());
    collider.presence->slot = freeSlots.back();
    slots[freeSlots.back()] = &collider;
    freeSlots.pop_back();
}

void CollisionWorld::Remove(Collider& collider) {
    const std::size_t slot = collider.presence->slot;
    // Emptied before any listener is told, so that reports already under way find the collider
    // gone.
    slots[slot] = nullptr;
    // The slot is not handed out again until the next gathering. Until then a report that still
    // holds its number finds null there, not some newcomer.
    vacatedSlots.push_back(slot);
    collider.presence->contacts.clear();
    // Forgetting the place keeps a fast trigger from sweeping the gap between where it was
    // switched off and where it is switched on again.
    collider.presence->testedAt.reset();

    // By index, since a listener may add colliders.
    for (std::size_t word = 0; word < watchers[slot].size(); ++word) {
        // Each round handles the lowest set bit and then clears it: 1100 gives bit 2, then bit 3.
        for (auto bits = std::exchange(watchers[slot][word], 0); bits; bits &= bits - 1) {
            Collider* trigger = slots[word * SlotsPerWord + std::countr_zero(bits)];
            // A watcher bit outlives the touch, and its slot may since have passed to another
            // collider, so the trigger's own contacts decide.
            if (trigger && Take(trigger->presence->contacts, slot)) {
                Tell(*trigger, &TriggerListener::OnExited, collider);
            }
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
    // The place last tested is left alone here, so a move made meanwhile is swept in full by a
    // later test.
    if (Clock::Delta() == 0) return;
    bool gathered = false;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        Collider* trigger = slots[i];
        if (!trigger || trigger->role != ColliderRole::FastTrigger) continue;
        // A trigger not yet tested has no place stored, which never equals a position, so it goes
        // on to be tested.
        if (trigger->presence->testedAt == trigger->Position()) continue;
        // Gathering waits until some fast trigger has moved, and is then done once for the whole
        // pass.
        if (!std::exchange(gathered, true)) GatherBodies();
        Test(*trigger);
    }
}

void CollisionWorld::GatherBodies() {
    freeSlots.insert(freeSlots.end(), vacatedSlots.begin(), vacatedSlots.end());
    vacatedSlots.clear();

    for (BodyList& list : bodiesByLayer) list.Clear();
    for (const Collider* collider : slots) {
        if (!collider || collider->role != ColliderRole::Body) continue;
        // Shape and layer are copied as they are now; moves that listeners make later in the pass
        // do not alter what is tested.
        bodiesByLayer[collider->Object().Layer()].Add(collider->presence->slot, collider->Shape());
    }
}

void CollisionWorld::Test(Collider& trigger) {
    Collider::Presence& presence = *trigger.presence;
    presence.contacts.resize(touching.size());
    std::ranges::fill(touching, 0);
    arrivals.clear();

    const Vec3 position = trigger.Position();
    // Stores the new place while taking out the old: last tested at x = 2 and now at 5, the travel
    // is 3. A first test has no old place, so its travel is zero and it is made in place.
    const Vec3 travel = position - std::exchange(presence.testedAt, position).value_or(position);
    if (trigger.role == ColliderRole::FastTrigger && travel != Vec3(0)) {
        FindTouchesAlong(trigger, travel);
    } else {
        FindTouchesInPlace(trigger);
    }

    // Kept aside because a listener may switch the trigger off and on again, which gives it
    // another slot; the old one then reads null and ends the reports.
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
        const BodyList& list = bodiesByLayer[std::countr_zero(layers)];
        list.MarkTouched(centre, radius, marks);
        for (const std::int32_t* mark = marks.data(); const Body& body : list.bodies) {
            *end = &body;
            // The end moves on by the mark, 1 or 0, so a body that is not near is overwritten by
            // the next. Marks of 1, 0, 1 leave the first and third bodies.
            end += *mark++;
        }
    }
    // This views the shared buffer, so it holds only until the next call.
    return {nearby.data(), end};
}

void CollisionWorld::FindTouchesInPlace(const Collider& trigger) {
    const CollisionShape shape = trigger.Shape();
    const Vec3 centre = CentreOf(shape);
    const auto* capsule = std::get_if<CapsuleShape>(&shape);
    const bool isSphere = capsule && capsule->reach == Vec3(0);
    for (const Body* body : BodiesNear(trigger, centre, BoundingRadius(shape))) {
        // For a sphere against a pillar the rough test was already exact, so the full one is
        // skipped.
        const bool touches = (isSphere && body->isPillar) || ShapesTouch(shape, body->shape);
        // Bodies already inside must be noted too, or ReportExits would take them for gone.
        if (touches && NoteTouch(trigger, *body)) {
            arrivals.push_back({DistanceSquared(centre, CentreOf(body->shape)), body->slot});
        }
    }
}

void CollisionWorld::FindTouchesAlong(const Collider& trigger, Vec3 travel) {
    // The shape is read where the move ended, so it is shifted back to where the move began.
    const CollisionShape start = Shifted(trigger.Shape(), -travel);
    const Vec3 middle = CentreOf(start) + travel / 2.0f;
    // One sphere about the midpoint covers the whole path: a bounding radius of 1 and a travel of
    // 6 give 1 + 3 = 4.
    const float reach = BoundingRadius(start) + glm::length(travel) / 2;
    for (const Body* body : BodiesNear(trigger, middle, reach)) {
        const auto travelled = TravelUntilTouch(start, travel, body->shape);
        // A body passed through on the way counts as touched even if the trigger ends beyond it; a
        // later test then reports the exit.
        if (travelled && NoteTouch(trigger, *body)) arrivals.push_back({*travelled, body->slot});
    }
}

/// Gives whether the body is new to the trigger.
bool CollisionWorld::NoteTouch(const Collider& trigger, const Body& body) {
    Put(touching, body.slot);
    return !Holds(trigger.presence->contacts, body.slot);
}

// A listener may switch off the trigger or any body, so each report checks both afresh.

void CollisionWorld::ReportExits(Collider& trigger, std::size_t triggerSlot) {
    SlotSet& contacts = trigger.presence->contacts;
    for (std::size_t word = 0; word < contacts.size(); ++word) {
        // Contacts that were not touched this time: 0110 against a touching set of 0011 leaves
        // 0100.
        for (auto gone = contacts[word] & ~touching[word]; gone; gone &= gone - 1) {
            const std::size_t slot = word * SlotsPerWord + std::countr_zero(gone);
            // The word was read before any listener ran. A body switched off since has been taken
            // out of the contacts by Remove, so Take fails and its empty slot is not dereferenced.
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
        // An earlier listener may have changed either layer since the bodies were gathered.
        if (!body || !Layers::MetBy(trigger.Object().Layer()).Has(body->Object().Layer())) continue;
        // Both sets are filled before the listeners are told, so that if one of them switches the
        // body off, Remove finds this trigger and reports the exit.
        Put(trigger.presence->contacts, arrival.slot);
        Put(watchers[arrival.slot], triggerSlot);
        Tell(trigger, &TriggerListener::OnEntered, *body);
    }
}

void CollisionWorld::Tell(Collider& trigger, Report report, Collider& body) {
    const SceneObject& object = trigger.Object();
    // The size and the active state are read afresh each round, since a listener may add
    // components or deactivate the object, which ends the telling.
    for (std::size_t i = 0; i < object.Components().size() && object.IsActiveInScene(); ++i) {
        Component* component = object.Components()[i].get();
        auto* listener =
            component->IsRunning() ? dynamic_cast<TriggerListener*>(component) : nullptr;
        if (listener) Guarded(component, [&] { (listener->*report)(body); });
    }
}

}  // namespace engine
