#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

struct DownloadObject;

/// The base of the loading screens. While active it shows the download queue's progress, and it halts the queue when a
/// file fails for good. A subclass lists a step's bundles, calls `StartDownload` and goes on in
/// `OnAllDownloadCompleted`.
class UILoading : public Component {
public:
    void OnShow() override;
    void OnHide() override;

    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    virtual void Init();
    /// When nothing needs downloading, `OnAllDownloadCompleted` runs within this call.
    virtual void StartDownload();
    static void OnDownloadRetry();

    /// With the current file at that percentage.
    void SetPercentage(float value);
    void SetPercentage(float value, float maxValue);
    void SetLoadingFile(const std::string& filename);
    /// Falls back to English for the two texts that are needed before any language file is there.
    static std::string GetLocalization(const std::string& key);

protected:
    virtual void OnDownloadError(const std::string& /*message*/) {}
    virtual void OnDownloadCompleted(DownloadObject* /*downloadObject*/) {}
    virtual void OnAllDownloadCompleted() {}

    /// Queues a notification whose button resumes the downloads.
    static void OfferRetry(std::string message, std::string buttonText);

    Handle<Label> textPercentage;
    Handle<Label> textLoading;  ///< may be absent
    Handle<Image> imagePercentage;
    std::vector<std::string> listDownloadFiles;
    int numFileTotal = 0;
    int numFileDownloaded = 0;  ///< subclasses count it up

private:
    friend Reflection<UILoading>;

    void onDownloading(DownloadObject* downloadObject);
    void onDownloadFailed(DownloadObject* downloadObject);
    void onAllDownloadCompleted();
    void ShowProgress(float fraction);
};

}  // namespace narvelle
