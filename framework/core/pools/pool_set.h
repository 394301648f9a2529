#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Zentha::Common {

/// What both `PoolsContainer`s are made of: one pool per source object, made on demand.
template <class Pool>
class PoolSet {
    using T = Pool::Item;

public:
    Ref<SceneObject> container;  ///< The parent of the items of pools made on demand.
    int mInitialNumber = 0;      ///< The copies that such a pool prepares.

    Pool& Get(Ref<T> source) {
        if (Pool* pool = Find(KeyOf(source))) return *pool;
        return Store(MakePool(source));
    }

    /// As `Get`, but says so when the source has a pool already.
    Pool& Add(Ref<T> source) {
        if (Find(KeyOf(source))) Report("Pool of " + source->Object().Name() + " already exists");
        return Get(source);
    }

    /// Adopts the pool, or merges its items into the pool that its source has already.
    void Add(std::shared_ptr<Pool> pool) {
        if (Pool* stored = Find(KeyOf(pool->mTemplate))) return stored->Merge(*pool);
        Store(std::move(pool));
    }

    /// Every item in use, pool by pool.
    std::vector<Ref<T>> GetActiveList() const {
        std::vector<Ref<T>> items;
        ForEachPool([&](const Pool& pool) {
            items.insert(items.end(), pool.ActiveList().begin(), pool.ActiveList().end());
        });
        return items;
    }

    /// Takes the item back, whichever pool has it in use.
    void Release(Ref<T> item) {
        ForEachPool([&](Pool& pool) { pool.Release(item); });
    }

    void Release(const SceneObject& object) {
        ForEachPool([&](Pool& pool) { pool.Release(object); });
    }

    void ReleaseAll() {
        ForEachPool([](Pool& pool) { pool.ReleaseAll(); });
    }

    /// The item on that object, or null.
    T* FindComponent(const SceneObject& object) const {
        T* found = nullptr;
        ForEachPool([&](const Pool& pool) {
            if (!found) found = pool.FindComponent(object);
        });
        return found;
    }

protected:
    PoolSet() = default;
    explicit PoolSet(SceneObject* container) : container(container) {}

    /// Makes the container object, at `parent`'s origin.
    PoolSet(std::string containerName, int initialNumber, SceneObject* parent)
        : container(SceneObject::Create(std::move(containerName))), mInitialNumber(initialNumber) {
        container->SetParent(parent);
        container->SetLocalPosition(Vec3(0));
        container->SetRotation(NoRotation);
    }

    PoolSet(const PoolSet&) = default;
    PoolSet& operator=(const PoolSet&) = default;
    virtual ~PoolSet() = default;

    virtual std::shared_ptr<Pool> MakePool(Ref<T> source) = 0;
    virtual void Report(std::string_view message) = 0;

    static int KeyOf(const Ref<T>& source) { return source->Object().InstanceId(); }

    Pool* Find(int key) const {
        for (const Entry& entry : poolDict) {
            if (entry.key == key && entry.Get()) return entry.Get();
        }
        return nullptr;
    }

    /// Lists a pool that a scene object owns.
    void StorePlaced(Pool& pool) { poolDict.push_back({KeyOf(pool.mTemplate), nullptr, pool}); }
    void Clear() { poolDict.clear(); }

private:
    struct Entry {
        int key;
        std::shared_ptr<Pool> owned;
        Ref<Pool> placed;

        Pool* Get() const { return owned ? owned.get() : placed.Get(); }
    };

    Pool& Store(std::shared_ptr<Pool> pool) {
        const int key = KeyOf(pool->mTemplate);
        return *poolDict.emplace_back(Entry{key, std::move(pool)}).owned;
    }

    /// By index, because an item's callbacks may add pools.
    void ForEachPool(auto visit) const {
        for (std::size_t i = 0; i < poolDict.size(); ++i) {
            if (Pool* pool = poolDict[i].Get()) visit(*pool);
        }
    }

    std::vector<Entry> poolDict;
};

}  // namespace Zentha::Common
