/*
 * Plain records for a list of priced items; by default an item is red and for sale.
 */
#pragma once

#include <string>
#include <vector>

enum class MstItemCategory { Red, Green, Blue };

struct MstItemEntity {
    int id = 0;
    std::string name;
    int price = 0;
    bool isNotForSale = false;
    float rate = 0;
    MstItemCategory category = MstItemCategory::Red;
};

/// The master list of items.
struct MstItems {
    std::vector<MstItemEntity> Entities;
};
