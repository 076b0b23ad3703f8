/*
 * Turns the download queue's events into a progress bar and into hooks for the loading screens
 * built on it. Progress is counted in files, with the current file's percentage as the fraction
 * between two counts. A failure halts the queue and goes to OnDownloadError, from where OfferRetry
 * can let the user resume it.
 */
#include "ui/loading/UILoading.h"

#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {

void UILoading::OnShow() {
    DownloadEngine* download = G::Download();
    download->OnDownloading.Subscribe(this, &UILoading::onDownloading);
    download->OnDownloadFailed.Subscribe(this, &UILoading::onDownloadFailed);
    // The hook is virtual, so a subclass's override is called through this pointer as well.
    download->OnDownloadCompleted.Subscribe(this, &UILoading::OnDownloadCompleted);
    download->OnAllDownloadCompleted.Subscribe(this, &UILoading::onAllDownloadCompleted);
}

void UILoading::OnHide() {
    DownloadEngine* download = G::Download();
    // Has to name the same four events as OnShow, or a hidden screen would go on receiving them.
    download->OnDownloading.Unsubscribe(this);
    download->OnDownloadFailed.Unsubscribe(this);
    download->OnDownloadCompleted.Unsubscribe(this);
    download->OnAllDownloadCompleted.Unsubscribe(this);
}

void UILoading::Init() {
    SetActive(true);
    numFileTotal = numFileDownloaded = 0;
    ShowProgress(0);
}

void UILoading::StartDownload() {
    CDebug::LogError("nuro StartDownload");
    numFileDownloaded = 0;
    // Both counts are set before the queue starts, because its events may arrive within the call
    // below and already use them.
    numFileTotal = G::GameDB()->DownloadAssetBundles(listDownloadFiles);
    CDebug::LogError("nuro StartDownload Total download {}", numFileTotal);
    G::Download()->StartDownload();
}

void UILoading::OnDownloadRetry() {
    CDebug::Log("OnDownloadRetry");
    G::Download()->ResumeDownload();
}

void UILoading::OfferRetry(std::string message, std::string buttonText) {
    G::Popup()->AddPopup({.type = PopupType::Notification,
                          .sDescription = std::move(message),
                          .sOptionYES = std::move(buttonText),
                          .callback = &UILoading::OnDownloadRetry});
}

void UILoading::SetPercentage(float value) {
    // With 1 of 4 files done and the next at 50 percent, this gives (0.5 + 1) / 4 = 0.375. The
    // lower limit of 1 avoids a division by zero before a total is known.
    ShowProgress((value / 100 + static_cast<float>(numFileDownloaded)) / static_cast<float>(std::max(numFileTotal, 1)));
}

void UILoading::SetPercentage(float value, float maxValue) {
    CDebug::Log("set percentage {} / {}", value, maxValue);
    // A maximum of zero means there is nothing to wait for, so the bar is shown full.
    ShowProgress(maxValue > 0 ? value / maxValue : 1);
}

void UILoading::SetLoadingFile(const std::string& filename) {
    // Not all loading screens have this label.
    if (!textLoading) return;
    textLoading->SetText(
        Format("{} {}{}/{}", GetLocalization("UILoading_Loading"), filename, numFileDownloaded, numFileTotal));
}

std::string UILoading::GetLocalization(const std::string& key) {
    if (key == "UILoading_Loading") return LocalizeOr(key, "Loading");
    if (key == "UILoading_DownloadFailed") return LocalizeOr(key, "Download Failed");
    return Localize(key);
}

void UILoading::onDownloading(DownloadObject* downloadObject) {
    SetPercentage(downloadObject->ProgressPercentage);
    CDebug::Log("Download Progress [{}] : {:f2}% : {} of {}", downloadObject->Name, downloadObject->ProgressPercentage,
                numFileDownloaded, numFileTotal);
}

void UILoading::onDownloadFailed(DownloadObject* downloadObject) {
    // The event alone isn't final: the object's Failed flag decides, and without it the queue goes
    // on.
    if (!downloadObject->Failed) return;
    CDebug::LogError("Download Failed : {}", downloadObject);
    // Halts before the subclass is told, so that a retry offered from there resumes a queue that
    // is already at rest.
    G::Download()->HaltDownload();
    OnDownloadError(GetLocalization("UILoading_DownloadFailed"));
}

void UILoading::onAllDownloadCompleted() {
    CDebug::Log("UILoadingInitial.OnAllDownloadCompleted");
    OnAllDownloadCompleted();
    ShowProgress(1);
}

void UILoading::ShowProgress(float fraction) {
    // Keeps the bar between 0 and 1. Written as a test for greater than zero, it also turns NaN
    // into 0, which std::min alone would not.
    fraction = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    imagePercentage->SetFillAmount(fraction);
    textPercentage->SetText(Format("{:f0} %", fraction * 100));
}

REFLECT(UILoading) {
    FIELDS(textPercentage, imagePercentage);
    OPTIONAL_FIELDS(textLoading);
}

}  // namespace narvelle
