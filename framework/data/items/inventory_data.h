#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "framework/data/items/inventory_item.h"
#include "framework/data/items/list_data.h"
#include "framework/data/items/value_data.h"
#include "framework/data/tree/data_group.h"

namespace Zentha::Pattern::Data {

/// Records with unique ids. It reuses the ids of deleted records, and marks those it gave an id
/// as new ("buzzed") until they have been seen. A refusal is logged and gives false.
template <std::derived_from<IInventoryItem> T>
class InventoryData : public DataGroup {
public:
    explicit InventoryData(int id) : DataGroup(id) {}

    int Count() const { return items->Count(); }
    const T& operator[](int at) const { return (*items)[at]; }
    void Set(int at, T item) { items->Set(at, std::move(item)); }

    /// These two give the live record; after changing it, call `InternalChange`.
    T& GetItemByIndex(int at) { return At(items->GetValues(), at); }
    T* GetItemById(int itemId) {
        const int at = itemId > 0 ? PositionOf(itemId) : -1;
        return at < 0 ? nullptr : &GetItemByIndex(at);
    }
    void InternalChange() { items->MarkChange(); }

    /// Adds a copy of the record, first giving it an id if it has none.
    bool Insert(T& item) { return Insert(std::span(&item, 1)); }

    /// Adds all of the records or none. Ids given before a duplicate is met stay given.
    bool Insert(std::span<T> batch) {
        for (auto item = batch.begin(); item != batch.end(); ++item) {
            if (item->Id() <= 0) {
                item->SetId(TakeFreeId(batch));
                buzzIds->Add(item->Id());
            } else if (IsTaken(item->Id(), {batch.begin(), item})) {
                return Refuse("Id of inventory item must be unique!");
            }
        }
        for (const T& item : batch) {
            items->Add(item);
            lastItemId->SetValue(std::max(lastItemId->Value(), item.Id()));
        }
        return true;
    }

    /// Replaces the record that has the same id.
    bool Update(const T& item) {
        const int at = PositionOf(item.Id());
        if (at < 0) return Refuse("Could not update item, because Id is not found!");
        items->Set(at, item);
        return true;
    }

    bool Delete(const T& item) { return Delete(item.Id()); }
    bool Delete(int itemId) {
        const int at = PositionOf(itemId);
        if (at < 0) return Refuse("Could not delete item, because Id is not found!");
        deletedIds->Add(itemId);
        items->RemoveAt(at);
        return true;
    }

    void RemoveBuzzId(int itemId) { buzzIds->Remove(itemId); }

    std::vector<T> GetBuzzedItems() const {
        std::vector<T> buzzed = items->GetValues();
        std::erase_if(buzzed, [this](const T& item) { return !buzzIds->Contain(item.Id()); });
        return buzzed;
    }

    void SortyById(bool descending = false) { SortBy(&T::Id, descending); }
    void SortyByRarity(bool descending = false) { SortBy(&T::Rarity, descending); }
    void SortByLevel(bool descending = false) { SortBy(&T::Level, descending); }
    void SortByQuantity(bool descending = false) { SortBy(&T::Quantity, descending); }
    void SortByBaseId(bool descending = false) { SortBy(&T::BaseId, descending); }

private:
    static bool Refuse(std::string_view reason) {
        Log::Error(reason);
        return false;
    }

    int PositionOf(int itemId) const {
        const std::vector<T>& all = items->GetValues();
        const auto found = std::ranges::find(all, itemId, &T::Id);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }

    bool IsTaken(int itemId, std::span<const T> arriving) const {
        return PositionOf(itemId) >= 0 || std::ranges::count(arriving, itemId, &T::Id) > 0;
    }

    /// The counter rises for each id drawn, even for one that is reused.
    int TakeFreeId(std::span<const T> arriving) {
        while (true) {
            if (lastItemId->Value() == std::numeric_limits<int>::max()) {
                throw Error("The inventory {} has run out of ids", Key());
            }
            int itemId = std::max(lastItemId->Value(), 0) + 1;
            lastItemId->SetValue(itemId);
            if (const int last = deletedIds->Count() - 1; last >= 0) {
                itemId = (*deletedIds)[last];
                deletedIds->RemoveAt(last);
            }
            if (itemId > 0 && !IsTaken(itemId, arriving)) return itemId;
        }
    }

    // An exchange sort, because the stored order of records with equal keys depends on it.
    void SortBy(int (T::*keyOf)() const, bool descending) {
        std::vector<T>& all = items->GetValues();
        for (auto first = all.begin(); first != all.end(); ++first) {
            for (auto later = first + 1; later != all.end(); ++later) {
                const int firstKey = (*first.*keyOf)();
                const int laterKey = (*later.*keyOf)();
                if (descending ? firstKey >= laterKey : firstKey <= laterKey) continue;
                std::iter_swap(first, later);
                items->MarkChange();
            }
        }
    }

    std::shared_ptr<ListData<T>> items = AddData<ListData<T>>(0);
    std::shared_ptr<IntegerData> lastItemId = AddData<IntegerData>(1);
    std::shared_ptr<ListData<int>> deletedIds = AddData<ListData<int>>(2);
    std::shared_ptr<ListData<int>> buzzIds = AddData<ListData<int>>(3);
};

}  // namespace Zentha::Pattern::Data
