#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/storage/save_store.h"
#include "engine/storage/storage.h"

/// The save store under one lock, with lists kept under single keys. Every operation throws Error
/// before `Init`. The lock orders this object's callers only: while other threads use it, the
/// main thread must neither touch the store directly nor end a frame.
class ALSaveData {
public:
    /// Names a store other than the main one.
    struct File {
        std::string_view name;
    };

    void Init() {
        Storage::Open();
        if (!objectLock) objectLock = std::make_unique<std::recursive_mutex>();
    }

    bool HasKey(std::string_view key, File file = {}) const {
        const auto guard = Lock();
        return StoreOf(file).Has(key);
    }

    void DeleteKey(std::string_view key, File file = {}) {
        const auto guard = Lock();
        StoreOf(file).Remove(key);
    }

    /// Empties the whole store. The main one holds the player's progress too.
    void DeleteAll(File file = {}) {
        const auto guard = Lock();
        StoreOf(file).Clear();
    }

    template <class T>
    void Save(const T& value, std::string_view key, File file = {}) {
        const auto guard = Lock();
        StoreOf(file).Set(key, value);
    }

    /// Throws Error when the key is missing.
    template <class T>
    T Get(std::string_view key, File file = {}) const {
        const auto guard = Lock();
        return StoreOf(file).Get<T>(key);
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto guard = Lock();
        return SaveStore::Main().Get(key, std::move(defaultValue));
    }

    // A missing key reads as an empty list. Each change is one locked step, and saves the list
    // even when it turned out the same.

    template <class T>
    void Add(const T& value, std::string_view key, bool allowDuplicated = false) {
        EditList<T>(key, [&](std::vector<T>& list) {
            if (allowDuplicated || std::ranges::count(list, value) == 0) list.push_back(value);
        });
    }

    template <class T>
    bool Contains(const T& value, std::string_view key) const {
        return IndexOf(value, key) >= 0;
    }

    /// The position of the first equal element, or -1.
    template <class T>
    int IndexOf(const T& value, std::string_view key) const {
        const auto list = Get(key, std::vector<T>());
        const auto found = std::ranges::find(list, value);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    /// Removes the first equal element.
    template <class T>
    void Remove(const T& value, std::string_view key) {
        EditList<T>(key, [&](std::vector<T>& list) {
            if (const auto found = std::ranges::find(list, value); found != list.end()) {
                list.erase(found);
            }
        });
    }

    /// Throws Error outside the list, and then saves nothing.
    template <class T>
    void RemoveAt(std::string_view key, int index) {
        EditList<T>(key, [index](std::vector<T>& list) {
            if (index < 0 || index >= std::ssize(list)) ThrowOutOfRange(index, std::ssize(list));
            list.erase(list.begin() + index);
        });
    }

private:
    static SaveStore StoreOf(File file) {
        return file.name.empty() ? SaveStore::Main() : SaveStore::Named(file.name);
    }

    std::unique_lock<std::recursive_mutex> Lock() const {
        if (!objectLock) throw Error("ALSaveData is used before Init");
        return std::unique_lock(*objectLock);
    }

    template <class T, class Edit>
    void EditList(std::string_view key, Edit edit) {
        const auto guard = Lock();
        auto list = Get(key, std::vector<T>());
        edit(list);
        Save(list, key);
    }

    std::unique_ptr<std::recursive_mutex> objectLock;
};
