#pragma once

#include <deque>

#include "content/DownloadObject.h"
#include "content/Manifests.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Routine.h"

namespace narvelle {

class WebRequest;

using DownloadEngineEvent = Event<DownloadObject*>;

/// Fetches content files into the cache, one at a time from a queue or directly beside it. A file is tried four times
/// and then taken from the cache, however old.
class DownloadEngine : public AbstractEngine<DownloadEngine> {
public:
    using Callback = std::function<void(DownloadObject*)>;

    Event<> OnDownloadStart;
    DownloadEngineEvent OnDownloading;
    /// An item has ended: stored, taken from the cache, or `Failed` for good.
    DownloadEngineEvent OnDownloadCompleted;
    /// An item failed for good. It stays at the head of the queue, which the listener is expected to halt.
    DownloadEngineEvent OnDownloadFailed;
    DownloadEngineEvent OnRetry;
    DownloadEngineEvent OnTimeout;
    Event<> OnAllDownloadCompleted;
    /// Carries `TotalDownloaded` and `TotalDownload`.
    Event<int, int> OnDownloadUpdate;

    const std::deque<DownloadObjectPtr>& DownloadObjectList() const { return _downloadObjectList; }
    int TotalDownload() const { return _totalDownload; }
    /// Items taken from the cache don't count.
    int TotalDownloaded() const { return _totalDownloaded; }
    /// Whether a batch is running. The lifecycle's flag is `IEngine::Started`.
    bool Started() const { return _batchStarted; }
    bool Halted() const { return _halted; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void InitializeEngine() override;

    /// These two don't start the queue. The second is false when there is nothing to fetch.
    void AddDownloadObject(DownloadObjectPtr obj);
    bool AddDownloadObjectFromResource(const ResourceFile* res);
    /// Works the queue off. While that is under way a further call changes nothing.
    void StartDownload();
    /// The running transfer goes on to its end.
    void HaltDownload() { _halted = true; }
    void ResumeDownload();
    void ClearDownload() { _downloadObjectList.clear(); }

    /// Fetches beside the queue. Without a callback these block until the item has ended.
    void Download(DownloadObjectPtr obj, Callback onCompleted = nullptr);
    /// The callback gets null when there is nothing to fetch.
    void Download(const ResourceFile* res, Callback onCompleted = nullptr);
    std::optional<Bytes> Download(std::string url, Callback onCompleted = nullptr);

    /// Null when the cache is up to date, or when the name leads out of it.
    static DownloadObjectPtr createDownloadObject(const ResourceFile* res);
    /// Whether the item needs fetching.
    static bool validateDownloadObject(const DownloadObject& downloadObject);
    /// The file's place in the cache. Throws a `FileError` for a name that leads out of it.
    static Path GenerateDefaultTarget(std::string_view fileName);
    static Path generateTargetPath(const ResourceFile* res) { return GenerateDefaultTarget(res->FileName); }

    /// Null for a missing or empty file; a malformed one throws.
    template <class T>
    static std::unique_ptr<T> LoadResourceFile(const Path& path) {
        const std::string text = ReadResourceText(path);
        if (text.empty()) return nullptr;
        auto record = std::make_unique<T>();
        Json::ParseInto(text, *record);
        return record;
    }

private:
    static std::string ReadResourceText(const Path& path);
    static DownloadObjectPtr ObjectToFetch(const ResourceFile* res);

    Routine RunQueue();
    Routine RunDirect(DownloadObjectPtr obj, Callback onCompleted);
    /// One attempt.
    Routine download(DownloadObjectPtr obj, bool blocking);
    Routine doDownload(DownloadObjectPtr obj, bool blocking);
    /// False when the item is to be tried again.
    bool onDownloadCompleted(const DownloadObjectPtr& obj, bool queued);
    void onAllDownloadCompleted();

    std::deque<DownloadObjectPtr> _downloadObjectList;
    int _totalDownload = 0;
    int _totalDownloaded = 0;
    bool _batchStarted = false;
    bool _queueRunning = false;  ///< unlike a batch, this ends at a halt
    bool _halted = false;
    bool _enabled = true;
};

}  // namespace narvelle
