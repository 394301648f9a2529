#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/extensions/component_extension.h"

namespace Zentha::Common {

/// Which ready item a pool hands out next.
enum class ReuseOrder { FirstReleased, LastReleased };

/// What both `CustomPool`s are made of: copies of one source object, handed out and taken back.
/// An item that other code destroys is forgotten.
template <class T, ReuseOrder order>
class ObjectPool {
public:
    using Item = T;
    using Items = std::vector<Ref<T>>;

    std::function<void(T&)> onSpawn;
    Ref<T> mTemplate;
    Ref<SceneObject> mParent;  ///< Of the copies. The pool makes one when it is not set.
    std::string mName;         ///< Of copies made on demand. The source's name when it is empty.
    bool mPushToLastSibling = false;
    /// Takes back, when the pool runs dry, the items that other code has switched off.
    bool mAutoRelocate = false;
    /// With this many items in use, a spawn recycles the oldest. 0 or less is no limit.
    int mLimitNumber = 0;

    /// The items in use, oldest first.
    const Items& ActiveList() const { return active; }
    const Items& InactiveList() const { return inactive; }

    /// These two hold for later copies only.
    void SetParent(SceneObject* parent) { mParent = parent; }
    void SetName(std::string name) { mName = std::move(name); }

    /// Makes `count` more copies if fewer than `count` are ready.
    void Prepare(int count) {
        if (std::ssize(inactive) < count) MakeCopies(count, mTemplate->Object().Name());
    }

    T& Spawn() { return Spawn(Vec3(0), false); }
    T& Spawn(const SceneObject& point) { return Spawn(point.Position(), true); }

    T& Spawn(Vec3 position, bool isWorldPosition) {
        if (IsAtLimit()) MakeRoom();
        EnsureReady();
        return HandOut(position, isWorldPosition);
    }

    /// Always recycles at the limit. Clears `reused` when a copy had to be made.
    T& Spawn(Vec3 position, bool isWorldPosition, bool& reused) {
        if (IsAtLimit()) RecycleOldest();
        if (!EnsureReady()) {
            reused = false;
        } else if (order == ReuseOrder::LastReleased) {
            reused = true;
        }
        return HandOut(position, isWorldPosition);
    }

    /// Adopts an object made elsewhere: as in use if it is switched on, otherwise as ready.
    void AddOutsider(Ref<T> item) {
        if (Holds(active, item) || Holds(inactive, item)) return;
        (item->Object().IsActive() ? active : inactive).push_back(item);
        item->Object().SetParent(mParent.Get());
    }

    void AddOutsiders(const Items& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) AddOutsider(*item);
    }

    /// Takes in the other pool's items, each in the state it is in.
    void Merge(const ObjectPool& other) {
        for (const Ref<T>& item : other.active) {
            if (!Holds(active, item)) active.push_back(item);
        }
        for (const Ref<T>& item : other.inactive) {
            if (!Holds(inactive, item)) inactive.push_back(item);
        }
    }

    /// Takes an item back and switches it off. One that is not in use is ignored.
    void Release(Ref<T> item) { TakeBack(std::ranges::find(active, item)); }
    void Release(const SceneObject& object) { TakeBack(FindOn(active, object)); }

    void ReleaseAll() {
        for (const Ref<T>& item : Items(active)) Release(item);
    }

    /// Takes back the items in use that other code has switched off.
    void RelocateInactive() {
        for (auto i = std::ssize(active) - 1; i >= 0; --i) {
            if (!active[i] || !active[i]->Object().IsActive()) TakeBack(active.begin() + i);
        }
    }

    /// Forgets the item and destroys the component; its object stays.
    void Destroy(Ref<T> item) {
        std::erase(active, item);
        std::erase(inactive, item);
        if (item) item->Component::Destroy();
    }

    void DestroyAll() {
        for (Items* items : {&active, &inactive}) {
            if (order == ReuseOrder::LastReleased) std::ranges::reverse(*items);
            for (const Ref<T>& item : std::exchange(*items, {})) Destroy(item);
        }
    }

    // Each of these gives null when there is no such item.
    T* FindFromActive(Ref<T> item) const { return Holds(active, item) ? item.Get() : nullptr; }
    T* FindFromInactive(Ref<T> item) const { return Holds(inactive, item) ? item.Get() : nullptr; }

    T* FindComponent(const SceneObject& object) const {
        for (const Items* items : {&active, &inactive}) {
            if (const auto item = FindOn(*items, object); item != items->end()) return item->Get();
        }
        return nullptr;
    }

    T* GetFromActive(int index) const {
        return index >= 0 && index < std::ssize(active) ? active[index].Get() : nullptr;
    }

protected:
    ObjectPool() = default;

    /// With `sourceIsItem` the source itself joins the pool, after the prepared copies.
    ObjectPool(Ref<T> source, int initialCount, SceneObject* parent, bool sourceIsItem,
               std::string name, bool autoRelocate)
        : mTemplate(source), mParent(parent), mName(std::move(name)), mAutoRelocate(autoRelocate) {
        CompleteSettings();
        Prepare(initialCount);
        if (!sourceIsItem) return;
        inactive.push_back(source);
        source->Object().SetParent(mParent.Get());
        source->Object().MoveToLast();
        source->Object().SetActive(false);
    }

    ObjectPool(const ObjectPool&) = default;
    ObjectPool& operator=(const ObjectPool&) = default;
    virtual ~ObjectPool() = default;

    void CompleteSettings() {
        if (mName.empty()) mName = mTemplate->Object().Name();
        if (!mParent) mParent = SceneObject::Create("Pool_" + mName);
    }

    void MakeCopies(int count, std::string_view name) {
        ComponentExtension::Prepare(inactive, mTemplate, mParent.Get(), count, name);
        for (Items* items : {&active, &inactive}) items->reserve(active.size() + inactive.size());
    }

    /// Makes an item ready in a pool that is at its limit.
    virtual void MakeRoom() { RecycleOldest(); }

    /// The item stays switched on, so that it moves without being enabled again.
    void RecycleOldest() {
        inactive.push_back(active.front());
        active.erase(active.begin());
    }

private:
    static bool Holds(const Items& items, const Ref<T>& item) {
        return std::ranges::find(items, item) != items.end();
    }

    static auto FindOn(auto& items, const SceneObject& object) {
        return std::ranges::find_if(
            items, [&](const Ref<T>& item) { return item && &item->Object() == &object; });
    }

    bool IsAtLimit() const { return mLimitNumber > 0 && std::ssize(active) == mLimitNumber; }

    /// False when a copy had to be made.
    bool EnsureReady() {
        std::erase(inactive, nullptr);
        if (!inactive.empty()) return true;
        if (mAutoRelocate) RelocateInactive();
        MakeCopies(1, mName);
        return false;
    }

    T& HandOut(Vec3 position, bool isWorldPosition) {
        const auto next =
            order == ReuseOrder::FirstReleased ? inactive.begin() : inactive.end() - 1;
        T& item = **next;
        active.push_back(*next);
        inactive.erase(next);

        SceneObject& object = item.Object();
        isWorldPosition ? object.SetPosition(position) : object.SetLocalPosition(position);
        object.SetActive(true);
        if (onSpawn) onSpawn(item);
        if (mPushToLastSibling) object.MoveToLast();
        return item;
    }

    void TakeBack(Items::iterator place) {
        if (place == active.end()) return;
        const Ref<T> item = std::move(*place);
        active.erase(place);
        if (!item) return;
        inactive.push_back(item);
        item->Object().SetActive(false);
    }

    Items active;
    Items inactive;
};

}  // namespace Zentha::Common
