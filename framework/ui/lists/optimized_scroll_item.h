#pragma once

#include <string>

#include "engine/ui/label.h"

namespace Zentha::Components {

/// A row, or a cell, of an `OptimizedVerticalScrollView`. It shows one entry after another.
class OptimizedScrollItem : public Widget {
public:
    /// The entry that it shows; -1 before the first.
    int Index() const { return index; }

    /// An override draws the entry.
    virtual void UpdateContent(int entry) { index = entry; }

protected:
    int index = -1;
};

/// A sample row, which shows its entry's number and takes it as its name.
class OptimizedScrollItemTest : public OptimizedScrollItem {
public:
    Ref<Label> mTxtIndex;

    void UpdateContent(int entry) override {
        index = entry;
        Object().SetName(std::to_string(entry));
        mTxtIndex->SetNumber(entry);
    }
};

}  // namespace Zentha::Components
