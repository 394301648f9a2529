#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/scene/component.h"

/// Small operations on components and lists of them.
namespace Zentha::Common::ComponentExtension {

/// Switches the component's object. A missing component is passed over in silence.
void SetActive(Ref<Component> target, bool value);

/// Keeps the world placement. Without a parent the object moves to the root.
inline void SetParent(Ref<Component> target, SceneObject* parent) {
    target->Object().SetParent(parent);
}

inline bool IsTemplate(const SceneObject& target) { return target.IsTemplate(); }
inline int SceneObjectId(Ref<Component> target) { return target->Object().InstanceId(); }

/// The first `T` of each object from `root` down, depth first, active or not.
template <class T>
std::vector<Ref<T>> FindComponentsInChildren(const SceneObject& root) {
    std::vector<Ref<T>> found;
    if (T* own = root.Find<T>()) found.emplace_back(own);
    for (const SceneObject* child : root.Children()) {
        const auto below = FindComponentsInChildren<T>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// A copy of the list with one more item.
template <class T>
std::vector<T> Add(std::vector<T> list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
    return list;
}

/// Appends `count` switched-off copies, named `name` unless that is empty. A copy gets its first
/// callbacks when it is first switched on, by which time it stands where it is wanted.
template <class T>
void Prepare(std::vector<Ref<T>>& pool, std::type_identity_t<Ref<T>> source, SceneObject* parent,
             int count, std::string_view name = {}) {
    Assemble([&] {
        for (int i = 0; i < count; ++i) {
            T& copy = Copy(*source, parent);
            copy.Object().SetActive(false);
            if (!name.empty()) copy.Object().SetName(std::string(name));
            pool.emplace_back(copy);
        }
    });
}

/// Switches every item off.
template <class T>
void Free(const std::vector<Ref<T>>& pool) {
    for (std::size_t i = 0; i < pool.size(); ++i) SetActive(pool[i], false);
}

/// Moves every item under `parent` and switches it off.
template <class T>
void Free(const std::vector<Ref<T>>& pool, SceneObject* parent) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        SetParent(pool[i], parent);
        SetActive(pool[i], false);
    }
}

/// The first switched-off item, left off; when all are on, a new copy of the first. Either is put
/// at `parent`'s origin. Throws when the list is empty.
template <class T>
T& Obtain(std::vector<Ref<T>>& pool, SceneObject* parent,
          std::optional<std::string_view> name = {}) {
    for (const Ref<T>& item : pool) {
        if (item->Object().IsActive()) continue;
        item->Object().SetParent(parent);
        item->Object().SetLocalPosition(Vec3(0));
        return *item;
    }
    const T& first = *At(pool, 0);
    T& copy = Copy(first, parent);
    copy.Object().SetName(name ? std::string(*name)
                               : fmt::format("{}_{}", first.Object().Name(), pool.size() + 1));
    copy.Object().SetLocalPosition(Vec3(0));
    pool.emplace_back(copy);
    return copy;
}

}  // namespace Zentha::Common::ComponentExtension

/// The set that the game uses: the same operations, but for how `SetActive` reports.
namespace Utilities::Common::ComponentExtension {

using Zentha::Common::ComponentExtension::Add;
using Zentha::Common::ComponentExtension::FindComponentsInChildren;
using Zentha::Common::ComponentExtension::IsTemplate;
using Zentha::Common::ComponentExtension::Prepare;
using Zentha::Common::ComponentExtension::SetParent;

/// Switches the component's object. A missing component is logged as an error.
void SetActive(Ref<Component> target, bool value);

/// Appends one switched-off copy.
template <class T>
void CreatePoolElement(std::vector<Ref<T>>& pool, std::type_identity_t<Ref<T>> source,
                       SceneObject* parent, std::string_view name = {}) {
    Prepare(pool, source, parent, 1, name);
}

}  // namespace Utilities::Common::ComponentExtension
