/*
 * Hands out the numbered handles behind `Ref` and rewires them while a tree is copied. An entity
 * takes a slot when it is built and gives it back when it expires, which moves the slot's
 * generation on so that old handles stop resolving. A CopyScope reserves a twin for each original
 * beforehand, so a copied `Ref` can name a copy that is not built yet.
 */
#include "engine/base/ref.h"

#include <utility>

#include "engine/base/error.h"

inline namespace engine {

constinit std::vector<HandleTable::Slot> HandleTable::slots;
constinit std::vector<std::uint32_t> HandleTable::freeSlots;

Handle HandleTable::Reserve() {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return {static_cast<std::uint32_t>(slots.size() - 1), slots.back().generation};
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    Slot& slot = slots[handle.index];
    // The destructor expires an entity that may have expired before; the second call must not free
    // the slot twice.
    if (slot.generation != handle.generation) return;
    slot = {.generation = handle.generation + 1};
    freeSlots.push_back(handle.index);
}

Handle HandleTable::TwinOf(Handle handle) {
    if (!Resolve(handle)) return handle;
    const Handle twin = slots[handle.index].twin;
    return twin == Handle{} ? handle : twin;
}

Entity::Entity() : handle(HandleTable::Reserve()) {
    HandleTable::slots[handle.index].entity = this;
}

Entity::Entity(const Entity& original) : handle(HandleTable::Remap(original.handle)) {
    // An unchanged handle means no twin was reserved, and sharing it would take over the
    // original's slot.
    if (handle == original.handle) handle = HandleTable::Reserve();
    HandleTable::slots[handle.index].entity = this;
}

CopyScope::CopyScope(const std::vector<const Entity*>& originals) {
    for (const Entity* original : originals) {
        const Handle twin = HandleTable::Reserve();
        handles.push_back(original->GetHandle());
        HandleTable::slots[handles.back().index].twin = twin;
    }
    HandleTable::copying = true;
}

CopyScope::~CopyScope() {
    HandleTable::copying = false;
    for (const Handle handle : handles) {
        const Handle twin = std::exchange(HandleTable::slots[handle.index].twin, {});
        // A twin that no copy took would otherwise keep its slot for good.
        if (!HandleTable::Resolve(twin)) HandleTable::Release(twin);
    }
}

void ThrowEmptyRef() { throw Error("A reference is empty, or its target has been destroyed."); }

}  // namespace engine
