/*
 * Runs GET requests side by side, each as a routine of its own that works on a record from a
 * reused list. The public starters take a free record, fill it with Init and hand it to
 * DoWebRequest, which raises progress frame by frame and the finished event once, after the last
 * attempt. A record counts as taken from Init until isActive is cleared, which nothing here does,
 * so it falls to whoever handles the finished event.
 */
#include "content/DownloadManager.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/Redacted.h"
#include "core/Util.h"
#include "platform/base/Time.h"

namespace narvelle {
namespace {

constexpr int kTimeOutSeconds = 30;
constexpr int kRetries = 3;

// An std::any can't be printed, so the log gets the name of the type it holds, or an empty text
// when it holds nothing.
std::string TextOf(const std::any& reference) { return reference.has_value() ? TypeName(reference.type()) : ""; }

}  // namespace

void Request::Init(std::string inUrlRequest, std::any reff) {
    refference = std::move(reff);
    urlRequest = std::move(inUrlRequest);
    countFailed = 0;
    isActive = true;
}

void Request::Init(RequestType inType, std::string inUrlRequest, std::string inCRC, std::any reff) {
    Init(std::move(inUrlRequest), std::move(reff));
    type = inType;
    CRC = std::move(inCRC);
}

// The list grows only when every record is active. A deque keeps its elements in place when one is
// added at the end, so pointers given out earlier stay valid. The record is not marked as taken
// until Init, so a second call before that returns the same one.
Request* DownloadManager::GetAvailableRequest() {
    const auto free = std::ranges::find(listRequest, false, &Request::isActive);
    return free == listRequest.end() ? &listRequest.emplace_back() : &*free;
}

Request* DownloadManager::DownloadBundle(const Bundle& bundle, std::any refference) {
    CDebug::LogError("DownloadManager.DownloadBundle({}, {})", bundle, TextOf(refference));
    const std::string address = GameUtil::JoinURL(G::GameConfig()->URLServerResourceFileProduction,
                                                  GameUtil::JoinURL(Util::GetAssetBundlesPath().string(), bundle.name));
    Request* request = GetAvailableRequest();
    request->Init(RequestType::Asset, address, bundle.crc, std::move(refference));
    StartRoutine(DoWebRequest(request, kTimeOutSeconds, kRetries));
    return request;
}

Request* DownloadManager::DownloadBundleFile(std::string bundleName, std::string urlAddress, std::any refference) {
    CDebug::LogError("DownloadManager.DownloadBundleFile({}, {}, {})", bundleName, urlAddress, TextOf(refference));
    return StartFile(std::move(bundleName), std::move(urlAddress), std::move(refference));
}

Request* DownloadManager::DownloadFile(std::string filename, std::string urlAddress, std::any refference) {
    CDebug::LogError("DownloadManager.DownloadFile2({}, {}, {})", filename, urlAddress, TextOf(refference));
    return StartFile(std::move(filename), std::move(urlAddress), std::move(refference));
}

// The failure count is compared after it is raised: with countRetry at 3, failures 1, 2 and 3 lead
// to another attempt and the fourth ends the request.
Routine DownloadManager::DoWebRequest(Request* request, int timeOut, int countRetry) {
    const std::string address = request->urlRequest;
    // Shares ownership with the record, so the transfer outlives a change to request->webRequest
    // while this routine still reads it.
    std::shared_ptr<WebRequest> attempt;
    bool success = false;
    for (;; timeOut = kTimeOutSeconds, countRetry = kRetries) {
        CDebug::Log("<color=blue>DownloadManager Requesting {} CRC {}</color>", address, request->CRC);
        request->webRequest = attempt = std::make_shared<WebRequest>(WebRequest::Get(address));
        const WebRequest& web = *attempt;
        const double deadline = Time::RealNow() + timeOut;
        // The body runs before the first test, so each attempt raises progress and waits for a
        // frame at least once.
        do {
            OnDownloadProgress.Raise(request);
            co_await EndOfFrame();
        } while (!web.IsDone() && Time::RealNow() < deadline);

        // IsDone is asked again, so a transfer that finishes in the very frame the deadline passes
        // still counts as finished.
        const std::string error = web.IsDone() ? web.Error() : "Request timeout";
        if ((success = error.empty())) {
            CDebug::Log("DownloadManager result for <color=blue>{}</color> : {}", address, Redacted(web.Body()));
            break;
        }
        CDebug::Log("<color=yellow>DownloadManager Error {} code {} for {} failed count {}</color>", error,
                    web.Status(), address, request->countFailed);
        if (++request->countFailed > countRetry) {
            CDebug::Log("<color=red>DownloadManager Request {} for {} Failed</color>", request->type, address);
            break;
        }
    }
    // The record still holds the last attempt here, so listeners can read its body or status
    // during the event.
    OnDownloadFinished.Raise(request, success);
    // A listener may have freed the record and begun another request with it.
    if (request->webRequest == attempt) request->webRequest = nullptr;
}

Request* DownloadManager::StartFile(std::string name, std::string urlAddress, std::any refference) {
    Request* request = GetAvailableRequest();
    request->Init(std::move(urlAddress), std::move(refference));
    request->bundleName = std::move(name);
    StartRoutine(DoWebRequest(request, kTimeOutSeconds, kRetries));
    return request;
}

}  // namespace narvelle
