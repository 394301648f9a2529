#pragma once

#include <optional>
#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/scene/component.h"

/// A pool of a fixed size, which would rather refuse than grow.
template <class T>
class ObjectPool : public Component {
public:
    /// The pool of `T` created last.
    static inline Ref<ObjectPool> instance;

    Template<T> poolTemplate;
    int size = 0;

    /// Null when every copy is in use.
    T* Spawn(std::optional<Vec3> wordPos = {}) {
        if (freeList.empty()) return nullptr;
        T& item = *usedList.emplace_back(freeList.back());
        freeList.pop_back();
        if (wordPos) item.Object().SetPosition(*wordPos);
        item.Object().SetActive(true);
        OnSpawn(item);
        return &item;
    }

    /// One that is not in use is ignored.
    void Despawn(T& item) {
        if (std::erase(usedList, &item) == 0) return;
        freeList.emplace_back(item);
        item.Object().SetActive(false);
        item.Object().SetParent(&Object());
        OnDespawn(item);
    }

private:
    virtual void SetupParticular(T& /*item*/) {}
    virtual void OnSpawn(T& /*item*/) {}
    virtual void OnDespawn(T& /*item*/) {}

    void OnCreate() override {
        instance = this;
        freeList.reserve(size);
        usedList.reserve(size);
        for (int i = 0; i < size; ++i) {
            T& item = Copy(*poolTemplate, &Object());
            SetupParticular(item);
            item.Object().SetActive(false);
            freeList.emplace_back(item);
        }
    }

    std::vector<Ref<T>> freeList;
    std::vector<Ref<T>> usedList;
};

class ParticlePool : public ObjectPool<ParticleEffect> {
    void OnSpawn(ParticleEffect& effect) override { effect.Play(); }
};
