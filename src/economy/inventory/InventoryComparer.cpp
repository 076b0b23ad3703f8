/*
 * Compares two collectibles by the selected field in ascending order and flips the sign for a
 * descending sort. Equal fields give 0 in both directions.
 */
#include "economy/inventory/InventoryComparer.h"

#include "economy/inventory/InventoryManager.h"
#include "platform/base/Collation.h"

namespace narvelle {
namespace {

// Gives 1, 0 or -1: for 5 and 3 it is 1 - 0 = 1. Returning a - b as an int would turn a difference
// of 0.4 into 0.
int CompareNumbers(double a, double b) { return (a > b) - (a < b); }

int CompareAscending(InventoryField field, const Inventory& a, const Inventory& b) {
    switch (field) {
        case InventoryField::ID: return CompareNumbers(a.ID(), b.ID());
        case InventoryField::Name: return CompareText(a.Name(), b.Name());
        case InventoryField::Value: return CompareNumbers(a.Value(), b.Value());
        case InventoryField::Collected:
            // Walks the saved dialogue records twice for each comparison, so this field costs more
            // to sort by than the others.
            return CompareNumbers(G::Inventory()->GetNumOfCollectedInventory(a.ID()),
                                  G::Inventory()->GetNumOfCollectedInventory(b.ID()));
        default: return 0;
    }
}

}  // namespace

int InventoryComparer::Compare(const Inventory* a, const Inventory* b) const {
    const int order = CompareAscending(Field, *a, *b);
    return SortType == narvelle::SortType::Descending ? -order : order;
}

}  // namespace narvelle
