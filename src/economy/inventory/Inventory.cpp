/*
 * Joins a content row, which is read only, with the player's save row: id, name and image come
 * from the first, the amount held from the second.
 */
#include "economy/inventory/Inventory.h"

#include "content/Localize.h"
#include "content/records/EconomyRecords.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

int Inventory::ID() const { return _db.Id; }

std::string Inventory::Name() const { return Localize(_db.Name); }

const std::string& Inventory::ImageName() const { return _db.ImageName; }

double Inventory::Value() const { return _saveData.Value; }

// Applies no lower bound, so a caller that subtracts must check the holding first.
void Inventory::SetValue(double value) { _saveData.Value = value; }

std::string Inventory::ToString() const {
    return Format("Inventory ###########\nInventoryDB : {}\nInventorySave : {}", _db, _saveData);
}

REFLECT(Inventory) { PROPERTIES(ID, Name, ImageName, Value); }

}  // namespace narvelle
