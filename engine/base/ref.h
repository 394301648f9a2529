#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

inline namespace engine {

class Entity;

/// Names one life of one entity. The default names nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// The process's one table of handles. It outlives every engine and never repeats a generation,
/// so a static `Ref` left from an earlier engine simply reads as none. Main thread only.
class HandleTable {
public:
    static Entity* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

    /// While a tree is being copied, the handle of the entity's copy; otherwise the handle itself.
    static Handle Remap(Handle handle) { return copying ? TwinOf(handle) : handle; }

private:
    friend class Entity;
    friend class CopyScope;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
        Handle twin;
    };

    static Handle Reserve();
    static void Release(Handle handle);
    static Handle TwinOf(Handle handle);

    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;
    static inline bool copying = false;
};

/// What a `Ref` can point at: the base of scene objects and components.
class Entity {
public:
    virtual ~Entity() { Expire(); }
    Entity& operator=(const Entity&) = delete;

    /// A destroyed entity's memory stays valid until the frame ends, so its own code can run on.
    bool IsDestroyed() const { return HandleTable::Resolve(handle) == nullptr; }

    Handle GetHandle() const { return handle; }

    /// How the log names it.
    virtual std::string Describe() const = 0;

protected:
    Entity();
    Entity(const Entity& original);

    /// Makes every `Ref` to this entity read as none.
    void Expire() { HandleTable::Release(handle); }

private:
    Handle handle;
};

/// While it lives, a copy of one of the given entities takes a handle reserved for it, and every
/// copied `Ref` to one of them points at that copy. This is what lets plain copy constructors
/// rewire a copied tree, with no reflection.
class CopyScope {
public:
    explicit CopyScope(const std::vector<const Entity*>& originals);
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

private:
    std::vector<Handle> handles;
};

[[noreturn]] void ThrowEmptyRef();

/// A checked handle to a scene object, a component, or an interface of a component. It reads as
/// none once its target is destroyed; using it then throws. `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) noexcept
        : handle(HandleTable::Remap(other.handle)), offset(other.offset) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) {
        if (!target) return;
        const Entity& entity = dynamic_cast<const Entity&>(*target);
        handle = entity.GetHandle();
        offset = static_cast<std::int32_t>(reinterpret_cast<const char*>(static_cast<T*>(target)) -
                                           reinterpret_cast<const char*>(&entity));
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref& operator=(const Ref& other) noexcept {
        handle = HandleTable::Remap(other.handle);
        offset = other.offset;
        return *this;
    }

    /// The target, or null when there is none.
    T* Get() const {
        Entity* entity = HandleTable::Resolve(handle);
        return entity ? reinterpret_cast<T*>(reinterpret_cast<char*>(entity) + offset) : nullptr;
    }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return HandleTable::Resolve(handle) != nullptr; }

    /// The target as another type, or null when it is none or no such thing.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(HandleTable::Resolve(handle));
    }

    /// True once a target that was set has been destroyed.
    bool IsExpired() const { return handle != Handle{} && !*this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Handle handle;
    std::int32_t offset = 0;  // From the entity to its `T`, which is the same in a copy.
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

/// An object that belongs to no scene and is only copied from.
template <class T>
using Template = Ref<T>;

}  // namespace engine
