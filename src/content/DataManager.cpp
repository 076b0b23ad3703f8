/*
 * Loads the player's record and the settings from the key-value store, turning from a damaged text
 * to its backup and then to defaults, and keeps writing both back from then on. Saves come from
 * the engine's update, from `SaveTriggers` on pause and quit, and from `Restore`. `save` holds
 * back until the records are loaded, so defaults can't overwrite a stored game that has not been
 * read yet. Apart from that, `OnBundleDownloaded` checks a finished bundle request and writes its
 * file on a worker thread.
 */
#include "content/DataManager.h"

#include "content/DownloadManager.h"
#include "content/SaveDataManager.h"
#include "content/StorageProblems.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/SingletonBehaviour.h"
#include "core/Util.h"
#include "core/WorkerThreads.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"

namespace narvelle {
namespace {

const std::string kUserKey = "UserData";
const std::string kConfigKey = "ConfigData";

std::string BackupKey(const std::string& key) { return key + ".BAK"; }

/// The root engine passes time on only once it has started this engine, which can be long after the save was loaded,
/// and the player plays all the same.
class SaveTriggers : public PersistentSingletonBehaviour<SaveTriggers> {
public:
    void OnCreate() override { Application::Current().OnQuitting.Subscribe(G::Data(), &DataManager::save); }

    void OnFrame() override {
        // The `Started` test keeps a frame's time from being counted twice once the root engine
        // passes it on.
        if (!G::Data()->Started() && !Application::Current().IsPaused()) G::Data()->UpdateTimeElapsed(Time::Delta());
    }

    void OnAppPause(bool paused) override {
        if (paused) G::Data()->save();
    }
};

/// Copies the stored text to a key that is still free, and returns that key.
std::string KeepAside(const std::string& key) {
    // Earlier copies are not overwritten: the first damaged "UserData" goes to "UserData.DAMAGED",
    // the next to "UserData.DAMAGED.2", then to ".3".
    std::string aside = key + ".DAMAGED";
    for (int number = 2; G::Save()->HasKey(aside); ++number) aside = Format("{}.DAMAGED.{}", key, number);
    G::Save()->SetString(aside, G::Save()->GetString(key));
    return aside;
}

/// False when the text is damaged, and has been kept aside. `record` stays empty then.
template <class T>
bool TryLoad(const std::string& key, std::optional<T>& record) {
    // True with an empty `record` means that nothing is stored under the key. In the handler, the
    // `KeepAside` call inside the log line does the copying; without it the text would be lost, as
    // `InitializeEngine` saves over the key right after loading.
    try {
        record = G::Save()->GetData<T>(key);
        return true;
    } catch (const JsonError&) {
        // The parser's message may quote the text, which holds the account.
        Log::Error("'{}' can't be read and is kept as '{}' !!!", key, KeepAside(key));
        return false;
    }
}

ConfigData LoadConfigData() {
    if (G::Save()->HasKey(kConfigKey)) CDebug::LogError("Load ConfigData");
    std::optional<ConfigData> record;
    // The backup is tried when the text is damaged, not when the key is missing. A damaged backup
    // is kept aside in the same way, and the defaults are used.
    if (!TryLoad(kConfigKey, record)) {
        TryLoad(BackupKey(kConfigKey), record);
        StorageProblems::Report(StorageProblem::SettingsDamaged, kConfigKey);
    }
    if (!record) CDebug::LogError("Create new ConfigData");
    return record.value_or(ConfigData());
}

UserData LoadUserData() {
    if (G::Save()->HasKey(kUserKey)) CDebug::Log("load user data");
    std::optional<UserData> record;
    if (!TryLoad(kUserKey, record)) {
        TryLoad(BackupKey(kUserKey), record);
        // An empty `record` here means that the backup was missing or damaged too, so the player
        // starts anew.
        StorageProblems::Report(record ? StorageProblem::SaveRestored : StorageProblem::SaveLost, kUserKey);
    }
    if (!record) CDebug::Log("create new user data");
    return record.value_or(UserData());
}

}  // namespace

G_ACCESSOR(Data, DataManager);

void DataManager::InitializeEngine() {
    if (!CanInitialize()) return;
    ConfigData = LoadConfigData();
    CDebug::Log("ConfigData loaded...\n####\n{}", ConfigData);
    UserData = LoadUserData();
    CDebug::Log("UserData loaded...\n####\n{}", UserData);
    // Must come before `save`, which returns at once without it. That save replaces a damaged text
    // with the record that took its place, so the next start doesn't meet it again.
    _initialized = true;
    save();
    // Called for its effect: it brings the triggers to life, and with them the saves on pause and
    // quit.
    SaveTriggers::Instance();
    AbstractEngine::InitializeEngine();
}

void DataManager::UpdateEngine() {
    // The frame's time and not the update's, which makes a save every six seconds at sixty frames a second.
    _curDelta += Time::Delta();
    if (_curDelta < _interval) return;
    save();
    // Keeps the remainder: a sum of 1.02 leaves 0.02 for the next interval. After a frame of three
    // seconds, the next two updates save as well.
    _curDelta -= _interval;
}

void DataManager::save() {
    if (!Initialized()) return;
    G::Save()->SetData(kUserKey, UserData);
    G::Save()->SetData(kConfigKey, ConfigData);
}

// Copies the live records, not the stored texts, so changes since the last save are included.
void DataManager::Backup() {
    G::Save()->SetData(BackupKey(kUserKey), UserData);
    G::Save()->SetData(BackupKey(kConfigKey), ConfigData);
    CDebug::LogError("Save[{}] : {}", BackupKey(kConfigKey), ConfigData);
}

void DataManager::Restore() {
    const std::string userKey = BackupKey(kUserKey);
    const std::string configKey = BackupKey(kConfigKey);
    CDebug::LogError("Exists[{}, {}] : {}, {}", userKey, configKey, G::Save()->HasKey(userKey),
                     G::Save()->HasKey(configKey));
    // Both are read before either is assigned, so the two records are replaced together or not at
    // all. The `narvelle::` is needed because the members of the same names hide the types here.
    const auto user = G::Save()->GetData<narvelle::UserData>(userKey);
    const auto config = G::Save()->GetData<narvelle::ConfigData>(configKey);
    if (!user || !config) return;
    UserData = *user;
    ConfigData = *config;
    save();
    CDebug::LogError("Restored...");
}

Routine DataManager::OnBundleDownloaded(Request* request) {
    const Bytes bytes = request->webRequest ? request->webRequest->Body() : Bytes();
    // Copied out of the request, which may be gone after the frames spent waiting below.
    const std::string address = request->urlRequest;
    const std::string name = Path(address).filename();
    // Tells at the end whether the pool still exists; if not, `request` must not be touched.
    const Lifetime pool = DownloadManager::Instance()->Life();
    CDebug::Log("Checking data valid for {}", address);
    if (Util::CompareCRC(bytes, request->CRC) && Files::IsSafeName(name)) {
        CDebug::Log("Data valid for {}", address);
        std::string error;
        // The worker uses `name`, `bytes` and `error` by reference, so the routine must not pass
        // the wait loop before the thread is done. `folder` is worked out before the thread
        // starts. A write failure travels back as text and is reported outside the worker.
        const MultiThread worker([&, folder = Util::GetPersistentDataPathByPlatform()] {
            try {
                Util::WriteFile(folder, name, bytes);
            } catch (const FileError& failure) {
                error = failure.what();
            }
        });
        while (!worker.ThreadDone()) co_await NextFrame();
        error.empty() ? CDebug::Log("File saved to : {}", name)
                      : StorageProblems::Report(StorageProblem::CannotWrite, error);
    } else {
        CDebug::Log("Data invalid {}", address);
    }
    // Reached after a refused or unwritten file too, so the request is free again in those cases
    // as well.
    if (!pool.expired()) request->isActive = false;
}

REFLECT(DataManager) {
    FIELDS(UserData, ConfigData);
    PROPERTIES(Initialized, Started, Paused);
}
REFLECT(ConfigData) { RECORD_FIELDS(); }

}  // namespace narvelle
