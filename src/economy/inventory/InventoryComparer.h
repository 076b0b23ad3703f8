#pragma once

#include "core/SortType.h"

namespace narvelle {

class Inventory;

enum class InventoryField { ID, Name, Value, Collected };
BOOST_DESCRIBE_ENUM(InventoryField, ID, Name, Value, Collected)

/// Orders collectibles by one field; as it comes, the largest holding first.
struct InventoryComparer {
    InventoryField Field = InventoryField::Value;
    narvelle::SortType SortType = narvelle::SortType::Descending;

    /// Negative, zero or positive.
    int Compare(const Inventory* a, const Inventory* b) const;
    bool operator()(const Inventory* a, const Inventory* b) const { return Compare(a, b) < 0; }
};

}  // namespace narvelle
