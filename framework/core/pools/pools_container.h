#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "framework/core/diagnostics/debug.h"
#include "framework/core/pools/custom_pool.h"
#include "framework/core/pools/pool_set.h"
#include "framework/core/singletons/persistent_component_singleton.h"

namespace Utilities::Common {

/// The pools of one item type `T`, reached as `V::Instance()` and kept across scene loads. When it
/// starts it collects the pools placed below it.
template <class T, class V>
class PoolsContainer : public PersistentComponentSingleton<V>,
                       public Zentha::Common::PoolSet<CustomPool<T>> {
    using Pools = Zentha::Common::PoolSet<CustomPool<T>>;

public:
    PoolsContainer() = default;
    explicit PoolsContainer(SceneObject* container) : Pools(container) {}
    PoolsContainer(std::string containerName, int initialNumber, SceneObject* parent)
        : Pools(std::move(containerName), initialNumber, parent) {}

    /// Starts again from the pools on this object and its switched-on descendants.
    void CollectPool() {
        this->Clear();
        const SceneObject& root = this->Object();
        for (CustomPool<T>* pool : root.FindAllBelow<CustomPool<T>>()) {
            if (this->Find(this->KeyOf(pool->mTemplate))) {
                return Log::Error(pool->Describe() + ": its source has a pool already.");
            }
            this->StorePlaced(*pool);
        }
    }

    /// An item of the source's pool, at a world position.
    T& Spawn(Ref<T> source, Vec3 position) { return this->Get(source).Spawn(position, true); }

    T& Spawn(Ref<T> source, Vec3 position, Quat rotation) {
        T& item = Spawn(source, position);
        item.Object().SetRotation(rotation);
        return item;
    }

    /// The item appears where `point` is, and stays under its pool's parent.
    T& Spawn(Ref<T> source, const SceneObject& point) { return Spawn(source, point.Position()); }

    using Pools::Release;

    /// Takes the item back in that source's pool only.
    void Release(Ref<T> source, Ref<T> item) {
        if (CustomPool<T>* pool = this->Find(this->KeyOf(source))) pool->Release(item);
    }

protected:
    void OnStart() override { CollectPool(); }

private:
    std::shared_ptr<CustomPool<T>> MakePool(Ref<T> source) override {
        // Items at the scene's root would die with the scene, while the container lives on.
        SceneObject* parent = this->container ? this->container.Get() : &this->Object();
        return std::make_shared<CustomPool<T>>(source, this->mInitialNumber, parent,
                                               !source->Object().IsTemplate());
    }

    void Report(std::string_view message) override { Log::Info(message); }
};

}  // namespace Utilities::Common

namespace Zentha::Common {

/// A plain set of pools, which remembers the source of each item that it has handed out.
template <class T>
class PoolsContainer : public PoolSet<CustomPool<T>> {
    using Pools = PoolSet<CustomPool<T>>;

public:
    explicit PoolsContainer(SceneObject* container) : Pools(container) {}
    PoolsContainer(std::string containerName, int initialNumber, SceneObject* parent)
        : Pools(std::move(containerName), initialNumber, parent) {}

    /// An item of the source's pool, at a world position.
    T& Spawn(Ref<T> source, Vec3 position = Vec3(0)) {
        T& item = this->Get(source).Spawn(position, true);
        idOfAllClones.try_emplace(item.Object().InstanceId(), this->KeyOf(source));
        return item;
    }

    T& Spawn(Ref<T> source, const SceneObject& point) { return Spawn(source, point.Position()); }

    /// The source's pool, which adopts the given objects.
    CustomPool<T>& CreatePool(Ref<T> source, const std::vector<Ref<T>>& builtInObjs) {
        CustomPool<T>& pool = this->Get(source);
        pool.AddOutsiders(builtInObjs);
        return pool;
    }

    void Release(Ref<T> item) {
        const auto clone = item ? idOfAllClones.find(this->KeyOf(item)) : idOfAllClones.end();
        clone == idOfAllClones.end() ? Pools::Release(item) : Release(clone->second, item);
    }

    void Release(const SceneObject& object) { Pools::Release(object); }
    void Release(Ref<T> source, Ref<T> item) { Release(this->KeyOf(source), item); }

    /// In the pool of the source with that instance id, or in every pool when there is none.
    void Release(int templateId, Ref<T> item) {
        CustomPool<T>* pool = this->Find(templateId);
        pool ? pool->Release(item) : Pools::Release(item);
    }

private:
    std::shared_ptr<CustomPool<T>> MakePool(Ref<T> source) override {
        return std::make_shared<CustomPool<T>>(source, this->mInitialNumber, this->container.Get());
    }

    void Report(std::string_view message) override { Debug::Log(message); }

    std::unordered_map<int, int> idOfAllClones;
};

}  // namespace Zentha::Common
