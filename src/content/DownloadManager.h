#pragma once

#include <any>
#include <deque>

#include "content/Manifests.h"
#include "core/SingletonBehaviour.h"
#include "platform/net/WebRequest.h"

namespace narvelle {

enum class RequestType {
    OnlineTime = 0,
    BootupData = 1,
    Asset = 2,
    AssetManifest = 4,
    AssetDailyMission = 8,
    Icons = 16,
    Promos = 32
};
BOOST_DESCRIBE_ENUM(RequestType, OnlineTime, BootupData, Asset, AssetManifest, AssetDailyMission, Icons, Promos)

/// One of the `DownloadManager`'s pooled records.
struct Request {
    std::any refference;                     ///< the caller's own
    std::shared_ptr<WebRequest> webRequest;  ///< the current attempt; it goes after the finished event
    RequestType type = RequestType::OnlineTime;
    std::string bundleName;
    std::string urlRequest;
    std::string CRC;
    int countFailed = 0;
    bool isActive = false;  ///< whoever handles the finished event clears it, which frees the record

    void Init(std::string inUrlRequest, std::any reff);
    void Init(RequestType inType, std::string inUrlRequest, std::string inCRC, std::any reff);
};

using RequestDownloadProgress = Event<Request*>;
/// Carries the request and whether it succeeded.
using RequestDownloadFinished = Event<Request*, bool>;

/// Runs any number of GET requests side by side, each with its own retries, and stores nothing. The content itself
/// comes through the `DownloadEngine`.
class DownloadManager : public SingletonBehaviour<DownloadManager> {
public:
    RequestDownloadProgress OnDownloadProgress;
    RequestDownloadFinished OnDownloadFinished;

    Request* GetAvailableRequest();
    /// Always from the production server.
    Request* DownloadBundle(const Bundle& bundle, std::any refference);
    Request* DownloadBundleFile(std::string bundleName, std::string urlAddress, std::any refference);
    Request* DownloadFile(std::string filename, std::string urlAddress, std::any refference);
    Routine DoWebRequest(Request* request, int timeOut, int countRetry);

private:
    Request* StartFile(std::string name, std::string urlAddress, std::any refference);

    std::deque<Request> listRequest;
};

}  // namespace narvelle
