#pragma once

#include <string>

#include "platform/base/Owner.h"

namespace narvelle {

struct InventoryDB;
struct InventorySave;

/// A collectible, and how many of it the player holds.
class Inventory : public Owner {
public:
    Inventory(const InventoryDB& db, InventorySave& saveData) : _db(db), _saveData(saveData) {}

    int ID() const;
    /// Localised.
    std::string Name() const;
    const std::string& ImageName() const;
    double Value() const;
    void SetValue(double value);

    std::string ToString() const;

private:
    const InventoryDB& _db;
    InventorySave& _saveData;
};

}  // namespace narvelle
