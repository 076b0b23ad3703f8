#pragma once

#include "content/DownloadObject.h"
#include "content/Manifests.h"
#include "content/records/GameDB.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"

namespace narvelle {

/// Brings the content onto the device at each start: the boot manifest, the resource manifest, the game database and
/// the language files. It is initialised once they are all there. When one of them can't be had or used, the download
/// queue reports the failure and halts; resuming it begins again with the boot manifest.
class GameDBEngine : public AbstractEngine<GameDBEngine> {
public:
    Event<> OnProjectResourceDownloaded;

    /// Each is null until it has been loaded.
    const GameDB* DB() const { return _db.get(); }
    const narvelle::Bootup* Bootup() const { return _bootup.get(); }
    const narvelle::ProjectResource* ProjectResource() const { return _projectResource.get(); }

    void PreInit() override;
    void InitializeEngine() override;

    /// The manifest's entry, ignoring case; null when there is none.
    const ResourceFile* GetResource(std::string_view fileName) const;
    /// Queues those that are missing or stale and returns their number. It does not start the queue.
    int DownloadAssetBundles(const std::vector<std::string>& listFiles);
    const ExpressionDB* GetExpression(int ID) const;
    /// Reads the cached database. Null when there is none.
    static std::unique_ptr<GameDB> FetchGameDB();

private:
    using Step = void (GameDBEngine::*)();

    void onInitialized();
    void onDownloadCompleted(DownloadObject* obj);
    void onAllDownloadCompleted();

    void downloadBootup();
    void onBootupDownloaded();
    void downloadProjectResources();
    void onProjectResourceDownloaded();
    void onGameDBDownloaded();
    /// Queues the item, and takes the step once it has arrived.
    void Request(DownloadObjectPtr obj, Step next);
    void PrepareRetry();

    std::unique_ptr<GameDB> _db;
    std::unique_ptr<narvelle::Bootup> _bootup;
    std::unique_ptr<narvelle::ProjectResource> _projectResource;
    IdIndex<const ResourceFile, std::string> _byLowerCaseName;
    IdIndex<const ResourceFile, std::string> _byExactName;
    DownloadObjectPtr _awaited;
    Step _nextStep = nullptr;
    bool _downloadCompleted = false;
};

}  // namespace narvelle
