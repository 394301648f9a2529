#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/routine.h"
#include "framework/data/tree/fun_data.h"

namespace Zentha::Pattern::Data {

/// A node that holds others by id and stores no text of its own. Saved state derives from it:
///
///     struct Wallet : DataGroup {
///         using DataGroup::DataGroup;
///         std::shared_ptr<IntegerData> gold = AddData<IntegerData>(0, 100);
///     };
class DataGroup : public FunData {
public:
    explicit DataGroup(int id) : FunData(id) {}

    int ChildCount() const { return static_cast<int>(children.size()); }
    std::span<const std::shared_ptr<FunData>> Children() const override { return children; }

    /// Adds the node and gives it back. One whose id is taken is logged and stays detached.
    template <std::derived_from<FunData> T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> data) {
        Attach(data);
        return data;
    }

    /// Makes the node from its constructor's arguments, and adds it.
    template <std::derived_from<FunData> T, class... Args>
    std::shared_ptr<T> AddData(int childId, Args&&... args) {
        return AddData(std::make_shared<T>(childId, std::forward<Args>(args)...));
    }

    /// Like `AddData`, but counts as a change of the group. The caller loads the node.
    template <std::derived_from<FunData> T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> data) {
        changed = true;
        return AddData(std::move(data));
    }

    /// Null when there is no such child, or it is no `T`.
    template <class T>
    T* GetData(int childId) const {
        return dynamic_cast<T*>(FindChild(childId));
    }

    /// These two give null for a child that is no `T`, and throw Error when there is none to take.
    template <class T>
    T* GetDataByIndex(int position) const {
        return dynamic_cast<T*>(At(children, position).get());
    }

    template <class T>
    T* GetRandomData() const {
        return GetDataByIndex<T>(RandomPosition());
    }

    /// The child's pair stays in the saver.
    void RemoveData(int childId);

    void Load(std::string_view baseKey, std::string_view saverId) override;
    void PostLoad() override;
    void ClearIndex() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;
    void Reload(bool clearIndex) override;
    void Reset() override;
    bool Stage() override;
    bool Cleanable() const override;

    /// Stages, then stores whatever the saver holds unsaved. `force` makes no difference.
    void Save(bool force = false);

    /// Stages one leaf a frame, the first at once. While a pass runs, further calls are ignored
    /// and their callbacks never called.
    void StageAsync(std::function<void()> onCompleted = {});
    void SaveAsync(std::function<void()> onCompleted = {});

    /// Removes from the saver the pairs of its own items that hold their defaults.
    void CleanData();

    /// The whole saver's pairs as JSON: as they are in memory, and as last stored.
    std::string GetJsonData() const;
    std::string GetSavedData() const;

private:
    static Routine StageLeaves(Ref<DataGroup> group, std::vector<Ref<FunData>> leaves,
                               std::function<void()> onCompleted);

    void Attach(std::shared_ptr<FunData> child);
    FunData* FindChild(int childId) const;
    int RandomPosition() const;
    std::vector<int> GetCleanableIndexes() const;

    template <class Call>
    void ForEachChild(Call call);

    std::vector<std::shared_ptr<FunData>> children;
    bool isStaging = false;
    bool changed = false;
};

}  // namespace Zentha::Pattern::Data
