#pragma once

#include <memory>

#include "framework/data/tree/data_manager.h"

/// A data tree with one item of every kind, under the keys 0.0 to 0.11 of the saver "main".
class StoredTree : public Zentha::Pattern::Data::DataManager {
public:
    /// Loads it in the running engine. Throws Error if the saver's file is damaged.
    static StoredTree& Load();

    /// Uses the loaded values as a game would, then saves.
    void Play();

private:
    struct Items;

    std::shared_ptr<Items> items;
};
