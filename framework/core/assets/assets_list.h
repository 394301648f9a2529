#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "framework/core/diagnostics/debug.h"

namespace Zentha::Common {

/// Assets of one kind by name or index. A lookup that fails gives `defaultAsset`.
template <class T>
class AssetsArray {
public:
    using Asset = std::conditional_t<std::derived_from<T, Entity>, Ref<T>, std::shared_ptr<T>>;

    AssetsArray() = default;
    AssetsArray(std::vector<Asset> source, Asset defaultAsset)
        : source(std::move(source)), defaultAsset(std::move(defaultAsset)) {}

    AssetsArray& Init(std::vector<Asset> assets, Asset fallBack) {
        return *this = AssetsArray(std::move(assets), std::move(fallBack));
    }

    /// The first of that name, whatever its letter case. An empty name matches nothing.
    Asset GetAsset(std::string_view name) const {
        const int index = name.empty() ? NotFound(name) : IndexOf(name, EqualsIgnoringCase);
        return index < 0 ? defaultAsset : At(source, index);
    }

    Asset GetAsset(int index) const {
        if (index >= 0 && index < std::ssize(source)) return At(source, index);
        Debug::LogError(Format("Index {0} {1} is invalid!", index, ShortTypeName(typeid(T))));
        return defaultAsset;
    }

    /// The index of the first with exactly that name, or -1.
    int GetAssetIndex(std::string_view name) const { return IndexOf(name, std::equal_to()); }

    std::vector<Asset> source;  ///< Lookups by name pass over missing and destroyed entries.
    Asset defaultAsset;

private:
    static std::string_view AssetName(const T& asset) {
        if constexpr (std::derived_from<T, Component>) {
            return asset.Object().Name();
        } else {
            return asset.Name();
        }
    }

    static int NotFound(std::string_view name) {
        Debug::LogError(Format("Not found {0} with name {1}", ShortTypeName(typeid(T)), name));
        return -1;
    }

    template <class Matches>
    int IndexOf(std::string_view name, Matches matches) const {
        const auto found = std::ranges::find_if(
            source, [&](const Asset& asset) { return asset && matches(AssetName(*asset), name); });
        return found == source.end() ? NotFound(name) : static_cast<int>(found - source.begin());
    }
};

/// The same with an indexer, and with hints for a tool that shows the list.
template <class T>
class AssetsList : public AssetsArray<T> {
public:
    using typename AssetsArray<T>::Asset;
    using AssetsArray<T>::AssetsArray;
    virtual ~AssetsList() = default;

    virtual bool ShowBox() const { return false; }
    virtual bool Readonly() const { return false; }

    AssetsList& Init(std::vector<Asset> assets, Asset fallBack) {
        AssetsArray<T>::Init(std::move(assets), std::move(fallBack));
        return *this;
    }

    /// Const, so that assigning to it does not compile: that is what `Set` is for.
    const Asset operator[](int index) const { return this->GetAsset(index); }

    /// Throws Error outside the list.
    void Set(int index, Asset asset) { At(this->source, index) = std::move(asset); }
};

class SpritesList : public AssetsList<Picture> {
public:
    bool ShowBox() const override { return true; }
};

class SceneObjectList : public AssetsList<SceneObject> {};

}  // namespace Zentha::Common
