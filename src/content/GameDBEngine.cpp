/*
 * Loads the start-up content as a chain of steps on the download queue: the boot manifest names
 * the resource manifest, which lists the game database, which names the language files. Request
 * stores the one awaited item and the step to take when it ends, and onDownloadCompleted takes
 * that step. The language files are queued without a step; when the queue has run empty,
 * onAllDownloadCompleted initialises the engine. A failure in the chain goes through PrepareRetry,
 * which puts the boot manifest at the start of a fresh queue.
 */
#include "content/GameDBEngine.h"

#include "content/DownloadEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

std::string resolveURL(std::string_view url) { return GameUtil::JoinURL(G::GameConfig()->GetResourceURL(), url); }

// Applied twice, to the bytes as they arrive and to the file read back, because the step may be
// working on an older cached copy.
void CheckBootup(const Bootup& bootup) {
    const ResourceFile& manifest = bootup.ProjectResource;
    if (manifest.URL.empty() || !Files::IsSafeName(manifest.FileName)) {
        throw std::runtime_error("Bootup names no usable ProjectResource !!!");
    }
}

// Turns an absent record into an exception, which onDownloadCompleted treats as a failure of the
// item that led to the step.
template <class T>
std::unique_ptr<T> Required(std::unique_ptr<T> record) {
    if (!record) throw std::runtime_error(Format("{} file null !!!", TypeName(typeid(T))));
    return record;
}

}  // namespace

G_ACCESSOR(GameDB, GameDBEngine);

void GameDBEngine::PreInit() {
    G::Download()->OnInitialized.Subscribe(this, &GameDBEngine::onInitialized);
    G::Download()->OnDownloadCompleted.Subscribe(this, &GameDBEngine::onDownloadCompleted);
    G::Download()->OnAllDownloadCompleted.Subscribe(this, &GameDBEngine::onAllDownloadCompleted);
    AbstractEngine::PreInit();
}

void GameDBEngine::InitializeEngine() {
    // A call that comes too early has no effect; onAllDownloadCompleted makes the one that counts
    // after setting the flag.
    if (Initialized() || !G::Download()->Initialized() || !_downloadCompleted) return;
    CDebug::Log("GameDBEngine Initialized...\n{}", _db);
    CDebug::Log("------------------------------------------ B : {},\nPS : {}", _bootup, _projectResource);
    AbstractEngine::InitializeEngine();
}

const ResourceFile* GameDBEngine::GetResource(std::string_view fileName) const {
    return _byLowerCaseName.Find(Strings::ToLower(fileName));
}

// The lookup is by exact name in lower case, so an entry listed with capitals is not found. Each
// name stands for two files: "UI" tries "ui" and "ui.manifest" and can add 2 to the count.
// Unlisted files are passed over.
int GameDBEngine::DownloadAssetBundles(const std::vector<std::string>& listFiles) {
    int count = 0;
    for (const std::string& file : listFiles) {
        const std::string name = Strings::ToLower(file);
        CDebug::Log("Download AssetBundle {}", name);
        for (const ResourceFile* res : {_byExactName.Find(name), _byExactName.Find(name + ".manifest")}) {
            if (!res || !G::Download()->AddDownloadObjectFromResource(res)) continue;
            CDebug::Log("Download AssetBundle Added{}", name);
            ++count;
        }
    }
    return count;
}

const ExpressionDB* GameDBEngine::GetExpression(int ID) const { return _db ? _db->Expressions.Find(ID) : nullptr; }

std::unique_ptr<GameDB> GameDBEngine::FetchGameDB() {
    // The cached file has the manifest's letter case.
    const std::string& name = G::GameConfig()->filenameGameDB;
    // Without an entry, as before the resource manifest is loaded, the configured name is used as
    // it stands.
    const ResourceFile* entry = G::GameDB()->GetResource(name);
    auto db =
        DownloadEngine::LoadResourceFile<GameDB>(DownloadEngine::GenerateDefaultTarget(entry ? entry->FileName : name));
    CDebug::Log("DB loaded...");
    return db;
}

void GameDBEngine::onInitialized() {
    if (Initialized()) return;
    _downloadCompleted = false;
    downloadBootup();
    G::Download()->StartDownload();
}

// Called for every item of the engine, including those queued by others, hence the comparison with
// _awaited below.
void GameDBEngine::onDownloadCompleted(DownloadObject* obj) {
    if (obj->Failed) {
        CDebug::LogError("DOWNLOAD INITIAL RESOURCE FAILED !!!");
        if (!Initialized() && G::Download()->Halted()) PrepareRetry();
        return;
    }
    if (obj != _awaited.get()) return;
    // Cleared before the step runs, because the step may call Request and set the next awaited
    // item.
    _awaited = nullptr;
    try {
        (this->*_nextStep)();
    } catch (const std::exception& error) {
        // The file arrived but its content is unusable. The queue is halted and refilled before
        // the event goes out, so a listener that resumes at once begins with the boot manifest.
        obj->Fail(Format("Failed to parse JSON : {}", error.what()));
        Log::Error("The content can't be used : {}", obj);
        G::Download()->HaltDownload();
        PrepareRetry();
        G::Download()->OnDownloadFailed.Raise(obj);
    }
}

void GameDBEngine::onAllDownloadCompleted() {
    if (Initialized() || !G::Download()->Initialized()) return;
    CDebug::Log("GameDBEngine.onAllDownloadCompleted : _downloadCompleted({}), ProjectResource({})", _downloadCompleted,
                _projectResource);
    // An awaited item means that the chain is still under way, even if the queue is empty.
    if (_downloadCompleted || _awaited || !_db) return;
    _downloadCompleted = true;
    CDebug::Log("initialize GameDBEngine");
    InitializeEngine();
}

void GameDBEngine::downloadBootup() {
    _bootup = nullptr;
    const std::string& name = G::GameConfig()->filenameBootup;
    const auto obj = std::make_shared<DownloadObject>(resolveURL(GameUtil::JoinURL(Util::GetPlatformName(), name)),
                                                      DownloadEngine::GenerateDefaultTarget(name));
    // It has no CRC, and a hotel's login page must not take the place of the cached copy.
    obj->CheckContent = [](const Bytes& text) { CheckBootup(Json::Parse<narvelle::Bootup>(text)); };
    Request(obj, &GameDBEngine::onBootupDownloaded);
}

// Reads the file from the cache and not the item's results, since the item may have ended with the
// cached copy.
void GameDBEngine::onBootupDownloaded() {
    const Path file = DownloadEngine::GenerateDefaultTarget(G::GameConfig()->filenameBootup);
    _bootup = Required(DownloadEngine::LoadResourceFile<narvelle::Bootup>(file));
    CheckBootup(*_bootup);
    _bootup->ProjectResource.URL = resolveURL(_bootup->ProjectResource.URL);
    downloadProjectResources();
}

void GameDBEngine::downloadProjectResources() {
    // Both indexes point into the manifest's entries, so they are emptied before it is freed.
    _byLowerCaseName.Clear();
    _byExactName.Clear();
    _projectResource = nullptr;
    const ResourceFile& entry = _bootup->ProjectResource;
    // createDownloadObject would give null for an up-to-date copy, but the next step is taken only
    // when an item ends.
    Request(std::make_shared<DownloadObject>(entry.URL, DownloadEngine::generateTargetPath(&entry),
                                             Strings::ToLower(entry.CRC32)),
            &GameDBEngine::onProjectResourceDownloaded);
}

void GameDBEngine::onProjectResourceDownloaded() {
    const Path file = DownloadEngine::generateTargetPath(&_bootup->ProjectResource);
    _projectResource = Required(DownloadEngine::LoadResourceFile<narvelle::ProjectResource>(file));
    // The indexes keep the entries' addresses, so ResourceFiles must not grow or shrink
    // afterwards. The lower-case index serves GetResource, the exact one DownloadAssetBundles.
    for (ResourceFile& entry : _projectResource->ResourceFiles) {
        entry.URL = resolveURL(entry.URL);
        _byLowerCaseName.Add(Strings::ToLower(entry.FileName), &entry);
        _byExactName.Add(entry.FileName, &entry);
    }
    OnProjectResourceDownloaded.Raise();

    const std::string& name = G::GameConfig()->filenameGameDB;
    const ResourceFile* entry = GetResource(name);
    if (!entry) throw std::runtime_error(Format("Resource {} not found!!!", name));
    const DownloadObjectPtr obj = DownloadEngine::createDownloadObject(entry);
    CDebug::Log("Added[{}] : {}", obj != nullptr, entry);
    // With an up-to-date database there is no item to wait for, so the step is taken directly.
    obj ? Request(obj, &GameDBEngine::onGameDBDownloaded) : onGameDBDownloaded();
}

// After a retry _db may already be set from the earlier round.
void GameDBEngine::onGameDBDownloaded() {
    auto db = Required(FetchGameDB());
    if (_db) {
        *_db = *db;  // keeps the rows at their addresses
    } else {
        _db = std::move(db);
    }
    for (const LanguageDB& language : _db->Languages) {
        G::Download()->AddDownloadObjectFromResource(GetResource(language.ResourceName));
    }
}

// The awaited item and its step are replaced together, so only the latest request can advance the
// chain.
void GameDBEngine::Request(DownloadObjectPtr obj, Step next) {
    _awaited = obj;
    _nextStep = next;
    if (G::Download()->Enabled()) G::Download()->AddDownloadObject(std::move(obj));
}

// Only fills the queue; the transfer waits for the resume. The new awaited item also makes a late
// event of the old one harmless to the chain.
void GameDBEngine::PrepareRetry() {
    // By the time of the retry the server may offer other files with other CRCs.
    G::Download()->ClearDownload();
    downloadBootup();
}

REFLECT(GameDBEngine) {
    PROPERTIES(Initialized, Started, Paused, DB, ProjectResource);
    METHODS(GetExpression);
}
REFLECT(ProjectResource) { RECORD_FIELDS(); }

}  // namespace narvelle
