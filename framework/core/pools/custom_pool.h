#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "framework/core/pools/object_pool.h"

namespace Utilities::Common {

/// A pool that reuses items in the order they were released. As a component it prepares
/// `mLimitNumber` copies when it is created; built from a source, it needs no scene object.
/// At its limit it grows by one, unless `mAutoRelocate` has it recycle the oldest item.
template <class T>
class CustomPool : public Component,
                   public Zentha::Common::ObjectPool<T, Zentha::Common::ReuseOrder::FirstReleased> {
    using Pool = Zentha::Common::ObjectPool<T, Zentha::Common::ReuseOrder::FirstReleased>;

public:
    CustomPool() = default;

    /// With `buildinTemplate` the source itself serves as an item.
    CustomPool(Ref<T> source, int initialCount, SceneObject* parent, bool buildinTemplate,
               std::string name = {}, bool autoRelocate = true)
        : Pool(source, initialCount, parent, buildinTemplate, std::move(name), autoRelocate) {}

    CustomPool(const SceneObject& source, int initialCount, SceneObject* parent,
               bool buildinTemplate, std::string name = {}, bool autoRelocate = true)
        : CustomPool(source.Get<T>(), initialCount, parent, buildinTemplate, std::move(name),
                     autoRelocate) {}

    using Component::Destroy;
    using Pool::Destroy;

private:
    void OnCreate() override {
        isPlaced = true;
        this->CompleteSettings();
        this->MakeCopies(this->mLimitNumber, {});
    }

    void MakeRoom() override {
        if (this->mAutoRelocate) return this->RecycleOldest();
        ++this->mLimitNumber;
        this->MakeCopies(1, isPlaced ? Object().Name() : this->mName);
    }

    bool isPlaced = false;
};

}  // namespace Utilities::Common

namespace Zentha::Common {

/// A plain pool that reuses the item released last, and recycles the oldest at its limit. A source
/// that stands in a scene serves as an item itself.
template <class T>
class CustomPool : public ObjectPool<T, ReuseOrder::LastReleased> {
public:
    CustomPool(Ref<T> source, int initialCount, SceneObject* parent, std::string name = {},
               bool autoRelocate = true)
        : CustomPool::ObjectPool(source, initialCount, parent, !source->Object().IsTemplate(),
                                 std::move(name), autoRelocate) {}

    CustomPool(const SceneObject& source, int initialCount, SceneObject* parent,
               std::string name = {}, bool autoRelocate = true)
        : CustomPool(source.Get<T>(), initialCount, parent, std::move(name), autoRelocate) {}
};

}  // namespace Zentha::Common
