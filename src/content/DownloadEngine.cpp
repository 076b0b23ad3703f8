/*
 * Fetches files from the web or the disk, checks and stores them, and on failure retries and then
 * falls back to the cached copy. An item runs either in the queue, which works on the front of
 * `_downloadObjectList`, or directly through `Download`. Both ways use `download` for one attempt
 * and `onDownloadCompleted` for its outcome, which says whether to try again. `_queueRunning`,
 * `_halted` and `_batchStarted` steer the queue. Listeners may halt, resume or clear it during an
 * event, so the list and the flags are looked at anew after waits and events.
 */
#include "content/DownloadEngine.h"

#include "content/StorageProblems.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "core/Redacted.h"
#include "core/Util.h"
#include "core/time/ODateTime.h"
#include "platform/base/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

constexpr double kIdleTimeout = 300;
constexpr double kProgressInterval = 0.5;
constexpr int kNoStatus = -1;

// The second word of the status line counts: "HTTP/1.1 404 Not Found" gives 404. A missing or
// unreadable number gives `kNoStatus`, which `TakeReply` does not take for an error; the body then
// decides.
int StatusOf(const HttpHeaders& headers) {
    const auto words = Strings::Words(Util::SafeGet(headers, "STATUS"));
    return Parse<int>(Util::SafeGet(words, 1)).value_or(kNoStatus);
}

void doReadFile(DownloadObject& obj) {
    obj.Results = Files::TryRead(obj.Source);
    if (!obj.Results) obj.Fail(Format("File Not Found '{}'", obj.Source));
}

void TakeReply(WebRequest& request, DownloadObject& obj) {
    const HttpHeaders& headers = request.ResponseHeaders();
    if (headers.empty()) CDebug::Log("Response Header is null");
    if (CDebug::IsEnabled()) CDebug::Log("Response Header : {}", Redact(JsonUtil::ToJSONObject(headers)));
    const int status = StatusOf(headers);
    Bytes body = request.TakeBody();
    // Taken before the body is moved into `Results`. An item without an expected CRC accepts any
    // body that isn't empty.
    const std::string crc = GameUtil::GenCRC32(body);
    CDebug::Log("CRC = {}", crc);

    if (status != kNoStatus && status != 200) {
        obj.Fail(Format("[{0}, {1}, {2}, {3}] There are some error on the server!", status, headers.size(),
                        request.Error(), body.size()));
    } else if (body.empty()) {
        obj.Fail("No Result");
    } else if (!obj.CRC32.empty() && obj.CRC32 != crc) {
        obj.Fail(Format("Invalid CRC32 => {} != {} : {}", obj.CRC32, crc, body.size()));
    } else {
        obj.Results = std::move(body);
    }
}

/// Bytes of the wrong kind, or a disk that refuses them, fail the attempt and leave the cached copy.
void CheckAndStore(DownloadObject& obj) {
    try {
        // Runs before the write, so that content it refuses by throwing can't replace the cached
        // file.
        if (obj.CheckContent) obj.CheckContent(*obj.Results);
        // Without a target the bytes stay in memory only.
        if (obj.Target.empty()) return;
        CDebug::Log("Results : {} bytes", obj.Results->size());
        GameUtil::WriteFile(obj.Target, *obj.Results);
    } catch (const FileError& error) {
        obj.Fail(error.what());
        StorageProblems::Report(StorageProblem::CannotWrite, error.what());
    } catch (const std::exception& error) {
        obj.Fail(Format("Failed to parse JSON : {}", error.what()));
    }
}

void LoadFromCache(DownloadObject& obj) {
    CDebug::LogWarning("Download Failed !!! trying to load from cache... '{}'", obj.Target);
    // Also drops bytes that the content check refused, so a failed item doesn't keep them when the
    // cache has nothing to offer.
    obj.Results = Files::TryRead(obj.Target);
    if (!obj.Results) return;
    obj.Failed = false;
    // `Failed` is the flag to test for success, since the message is filled here as well.
    obj.ErrorMessage = "Download failed but load from cache is succeeded...";
}

}  // namespace

G_ACCESSOR(Download, DownloadEngine);

void DownloadEngine::InitializeEngine() {
    if (!CanInitialize()) return;
    CDebug::Log("DownloadEngine Initialize...");
    AbstractEngine::InitializeEngine();
}

void DownloadEngine::AddDownloadObject(DownloadObjectPtr obj) {
    // Compares pointers: the same object is refused, but two objects for one URL both get in.
    if (std::ranges::count(_downloadObjectList, obj))
        throw std::logic_error(Format("duplicate download task : {}", obj));
    _downloadObjectList.push_back(obj);
    // The total is raised inside this log call, so the line can't be dropped as mere logging.
    Log::Info("Added[{}, {}] : {}", ++_totalDownload, _downloadObjectList.size(), obj);
}

bool DownloadEngine::AddDownloadObjectFromResource(const ResourceFile* res) {
    const DownloadObjectPtr obj = ObjectToFetch(res);
    if (!obj) return false;
    AddDownloadObject(obj);
    CDebug::Log("TotalDownload : {} of {}", _totalDownload, _totalDownloaded);
    return true;
}

void DownloadEngine::StartDownload() {
    // A second call while the queue runs does nothing. `RunQueue` clears the flag when it halts or
    // runs out of items.
    if (!std::exchange(_queueRunning, true)) StartRoutine(RunQueue());
}

void DownloadEngine::ResumeDownload() {
    if (!std::exchange(_halted, false)) return;
    for (const DownloadObjectPtr& obj : _downloadObjectList) obj->Reset();
    // If the loop has not noticed the halt yet, this does nothing and the loop simply goes on, as
    // `_halted` is false again.
    StartDownload();
}

void DownloadEngine::Download(DownloadObjectPtr obj, Callback onCompleted) {
    // The callback runs at once with the item marked as failed, although the cached file is
    // current. No completion event is raised.
    if (obj->IsUpToDate()) {
        CDebug::LogWarning("{} has the exact same file already... : {}", obj, onCompleted ? "Callback" : "");
        obj->Fail("Duplicate file...");
        return Util::SafeInvoke(onCompleted, obj.get());
    }
    CDebug::Log("Download[{}] : IsURI ({}) : {}", obj->NumRetry, obj->Source, obj->IsURI());
    if (obj->IsURI()) CDebug::Log(onCompleted ? "Execute Async... : {}" : "Execute Sync... : {}", obj);
    StartRoutine(RunDirect(std::move(obj), std::move(onCompleted)));
}

void DownloadEngine::Download(const ResourceFile* res, Callback onCompleted) {
    if (DownloadObjectPtr obj = ObjectToFetch(res)) return Download(std::move(obj), std::move(onCompleted));
    // Callbacks must cope with null: it means that there was nothing to fetch or that the resource
    // was refused.
    Util::SafeInvoke(onCompleted, nullptr);
}

std::optional<Bytes> DownloadEngine::Download(std::string url, Callback onCompleted) {
    const auto obj = std::make_shared<DownloadObject>(std::move(url));
    Download(obj, std::move(onCompleted));
    // Without a callback the direct run blocks, so the bytes are there by now. With one, a web
    // download is still under way and this is empty.
    return obj->Results;
}

DownloadObjectPtr DownloadEngine::createDownloadObject(const ResourceFile* res) {
    if (!Files::IsSafeName(res->FileName)) {
        Log::Error("Resource '{}' leads out of the cache folder !!!", res->FileName);
        return nullptr;
    }
    // The CRC of a reply is compared as text, where case counts, hence the lower case.
    auto obj = std::make_shared<DownloadObject>(res->URL, generateTargetPath(res), Strings::ToLower(res->CRC32));
    if (!obj->IsUpToDate()) return obj;
    CDebug::LogWarning("Cannot create download object {} due to same CRC32 = '{}'", res, obj->CRC32);
    return nullptr;
}

bool DownloadEngine::validateDownloadObject(const DownloadObject& downloadObject) {
    const bool needsFetching = !downloadObject.IsUpToDate();
    CDebug::Log("validateDownloadObject : {} => {}", downloadObject, needsFetching);
    return needsFetching;
}

Path DownloadEngine::GenerateDefaultTarget(std::string_view fileName) {
    // Throws where `createDownloadObject` logs and returns null for the same kind of name.
    if (!Files::IsSafeName(fileName)) throw FileError(Format("'{}' leads out of the cache folder", fileName));
    return Util::GetPersistentDataPathProjectResources() / fileName;
}

// A missing file and an empty one both give an empty text.
std::string DownloadEngine::ReadResourceText(const Path& path) {
    std::string text = GameUtil::ReadFileAsString(path).value_or("");
    CDebug::Log("LoadResourceFile ({}) : {}", path, text);
    if (text.empty()) CDebug::LogError("Load Resource from local failed...");
    return text;
}

DownloadObjectPtr DownloadEngine::ObjectToFetch(const ResourceFile* res) {
    if (!res) {
        CDebug::LogError("ResourceFile NULL");
        return nullptr;
    }
    DownloadObjectPtr obj = createDownloadObject(res);
    if (!obj) CDebug::LogWarning("Skipping \"{}\"", res->URL);
    return obj;
}

Routine DownloadEngine::RunQueue() {
    while (!_halted) {
        OnDownloadUpdate.Raise(_totalDownloaded, _totalDownload);
        if (_downloadObjectList.empty()) co_return onAllDownloadCompleted();
        // A copy of the pointer, which keeps the item alive if the list is cleared during the
        // download.
        const DownloadObjectPtr head = _downloadObjectList.front();
        // A halt leaves `_batchStarted` set, so a resumed batch keeps its counts and raises no
        // second start event.
        if (!_batchStarted) {
            OnDownloadStart.Raise();
            _totalDownload = static_cast<int>(_downloadObjectList.size());
            _totalDownloaded = 0;
            _batchStarted = true;
        }
        // A failed attempt leaves the item at the front, so the next turn of the loop fetches it
        // again.
        co_await download(head, false);
        const bool ended = onDownloadCompleted(head, true);
        // A missing local file whose listener does not halt the queue would otherwise hold this frame for ever.
        if (ended && !_halted && std::ranges::count(_downloadObjectList, head)) co_await NextFrame();
    }
    CDebug::Log("Download HALTED! wait for resume command...");
    // Lets `StartDownload` launch a new loop after the halt.
    _queueRunning = false;
}

Routine DownloadEngine::RunDirect(DownloadObjectPtr obj, Callback onCompleted) {
    do {
        // Without a callback nobody waits for a later frame, so the attempt blocks.
        co_await download(obj, !onCompleted);
    } while (!onDownloadCompleted(obj, false));
    Util::SafeInvoke(onCompleted, obj.get());
}

Routine DownloadEngine::download(DownloadObjectPtr obj, bool blocking) {
    // Clears the outcome of the previous attempt, which would otherwise keep a good retry from
    // being stored.
    obj->Failed = false;
    if (obj->IsURI()) {
        co_await doDownload(obj, blocking);
    } else {
        doReadFile(*obj);
    }
    if (!obj->Failed) CheckAndStore(*obj);
}

Routine DownloadEngine::doDownload(DownloadObjectPtr obj, bool blocking) {
    CDebug::Log("doDownload : {}", obj);
    if (obj->IsUpToDate()) {
        // Uses up the retries, so that `onDownloadCompleted` goes straight to the cache. The item
        // then succeeds with the file that is already there.
        obj->NumRetry = obj->MaxRetry;
        co_return obj->Fail("File exists with the same crc32 !!!");
    }
    // The address changes from second to second, so a cache keyed by address doesn't answer with
    // an older copy. The source must not bear a query of its own.
    const std::string address = obj->Source + "?time=" + ODateTime::Now().ToString("yyyyMMddHHmmss");
    CDebug::LogWarning("doDownload : {}", address);
    auto request = WebRequest::Get(address);
    obj->ProgressPercentage = 0;
    OnDownloading.Raise(obj.get());

    double idle = 0;
    double untilReport = kProgressInterval;
    for (float lastProgress = 0;;) {
        if (blocking) {
            request.BlockFor(kProgressInterval);
        } else {
            co_await NextFrame();
        }
        // Asked before the progress is read, so that a finished request leaves its final
        // percentage in the item.
        const bool done = request.IsDone();
        const float progress = request.Progress();
        obj->ProgressPercentage = progress * 100;
        if (done) break;

        const double elapsed = blocking ? kProgressInterval : Time::Delta();
        if ((untilReport -= elapsed) <= 0) {
            OnDownloading.Raise(obj.get());
            untilReport = kProgressInterval;
        }
        // Limits the time without progress, not the whole download. A blocking request that never
        // advances reaches 300 after 600 rounds of half a second; as the test is strict and comes
        // before the addition, round 602 gives up. That counts as a failed attempt and may be
        // retried.
        if (idle > kIdleTimeout) {
            OnTimeout.Raise(obj.get());
            co_return obj->Fail("");
        }
        // The exchange compares with the previous progress and stores the new one in a single
        // step.
        idle = progress > std::exchange(lastProgress, progress) ? 0 : idle + elapsed;
    }
    // Status 0 with an error means that no reply came. Replies with an error status go on to
    // `TakeReply`.
    if (request.Status() == 0 && !request.Error().empty()) co_return obj->Fail(request.Error());
    TakeReply(request, *obj);
    // Raised for a refused reply too, with `Failed` already set.
    OnDownloading.Raise(obj.get());
}

bool DownloadEngine::onDownloadCompleted(const DownloadObjectPtr& obj, bool queued) {
    CDebug::LogWarning("onDownloadCompleted : [{}]{}", obj->Results ? obj->Results->size() : 0, obj);
    // False asks the caller for another attempt. With a `MaxRetry` of 3 and `NumRetry` at 0, an
    // item that keeps failing is tried four times.
    if (obj->Failed && obj->NumRetry < obj->MaxRetry) {
        ++obj->NumRetry;
        OnRetry.Raise(obj.get());
        return false;
    }
    queued = queued && std::ranges::count(_downloadObjectList, obj);  // the queue may have been cleared meanwhile
    if (obj->Failed) {
        // May clear `Failed`, which is why it is tested again below. An item rescued by the cache
        // leaves the queue without raising `_totalDownloaded`.
        LoadFromCache(*obj);
    } else {
        if (queued) ++_totalDownloaded;
        Log::Info("Contain[{}, {}, {} of {}] : {}", _downloadObjectList.size(), queued, _totalDownload,
                  _totalDownloaded, obj);
    }

    // With a listener, a failed item stays in the list for a later resume. Without one it is
    // dropped, so that the queue can go on.
    if (obj->Failed && OnDownloadFailed.HasListeners()) {
        OnDownloadFailed.Raise(obj.get());
        obj->Failed = true;  // a listener that resumes at once has reset the item
    } else if (queued) {
        std::erase(_downloadObjectList, obj);
    }
    OnDownloadCompleted.Raise(obj.get());
    return true;
}

void DownloadEngine::onAllDownloadCompleted() {
    CDebug::LogWarning("onAllDownloadCompleted...");
    // Cleared before the event, so that a listener can add items and start a new batch from inside
    // it.
    _batchStarted = _queueRunning = false;
    OnAllDownloadCompleted.Raise();
}

REFLECT(DownloadEngine) { PROPERTIES(Initialized, Started, Halted, Enabled, TotalDownload, TotalDownloaded); }

}  // namespace narvelle
