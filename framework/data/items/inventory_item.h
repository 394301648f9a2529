#pragma once

#include "engine/base/json_fwd.h"

namespace Zentha::Pattern::Data {

/// What an inventory needs of its records.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;

    /// Unique in its inventory; 0 or less asks the inventory for one.
    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;

    /// What kind of thing it is.
    virtual int BaseId() const = 0;
    virtual void SetBaseId(int value) = 0;

    virtual int Rarity() const = 0;
    virtual void SetRarity(int value) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int Quantity() const = 0;
    virtual void SetQuantity(int value) = 0;
};

/// The plain record, stored as {"b":7,"id":1,"r":2,"l":1,"q":5}.
class InventoryItem : public IInventoryItem {
public:
    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    int BaseId() const override { return baseId; }
    void SetBaseId(int value) override { baseId = value; }
    int Rarity() const override { return rarity; }
    void SetRarity(int value) override { rarity = value; }
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    int Quantity() const override { return quantity; }
    void SetQuantity(int value) override { quantity = value; }

    /// By id, then rarity, then level. The base id and the quantity take no part.
    virtual int CompareTo(const IInventoryItem& other) const;

    bool operator<(const InventoryItem& other) const { return CompareTo(other) < 0; }

private:
    int baseId = 0;
    int id = 0;
    int rarity = 0;
    int level = 0;
    int quantity = 0;
};

void to_json(Json& json, const InventoryItem& item);

/// A missing member reads as 0.
void from_json(const Json& json, InventoryItem& item);

}  // namespace Zentha::Pattern::Data
