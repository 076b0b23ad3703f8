/*
 * Passes typed reads and writes through to the one `Preferences` service and turns its failures
 * into `StorageProblems` reports. The constructor sets up that reporting, so this object has to
 * exist before a failed write can reach the player. Records from the header's templates go through
 * the string methods here, so they share one set of keys with the plain values.
 */
#include "content/SaveDataManager.h"

#include "content/StorageProblems.h"
#include "core/Accessor.h"
#include "platform/reflect/Reflect.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace narvelle {
namespace {

Preferences& Store() { return Service<Preferences>(); }

void ReportProblem(const std::string& reason) { StorageProblems::Report(StorageProblem::CannotWrite, reason); }

}  // namespace

G_ACCESSOR(Save, SaveDataManager);

SaveDataManager::SaveDataManager() {
    Store().OnWriteFailed.Subscribe(this, &ReportProblem);
    // A problem that arose before the subscription raised no event for this object, so it is asked
    // for once.
    if (!Store().Problem().empty()) ReportProblem(Store().Problem());
    if (const std::string& problem = Service<KeyStore>().Problem(); !problem.empty()) {
        StorageProblems::Report(StorageProblem::KeyDamaged, problem);
    }
}

void SaveDataManager::SetInteger(const std::string& key, int val) { Store().SetInt(key, val); }

int SaveDataManager::GetInteger(const std::string& key) const { return Store().GetInt(key); }

void SaveDataManager::SetFloat(const std::string& key, float val) { Store().SetFloat(key, val); }

float SaveDataManager::GetFloat(const std::string& key) const { return Store().GetFloat(key); }

void SaveDataManager::SetString(const std::string& key, std::string val) { Store().SetString(key, std::move(val)); }

std::string SaveDataManager::GetString(const std::string& key) const { return Store().GetString(key); }

bool SaveDataManager::HasKey(const std::string& key) const { return Store().HasKey(key); }

void SaveDataManager::Reset() {
    // Holds back `SetData` alone; the plain setters still write after a reset.
    _wasReset = true;
    Store().DeleteAll();
}

// Content expressions may look at flags. The texts hold the account, and nothing may be written or erased.
REFLECT(SaveDataManager) { METHODS(GetInteger, GetFloat, HasKey); }

}  // namespace narvelle
