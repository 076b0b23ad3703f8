/*
 * Passes advert requests to the `AdNetwork` service and brings a rewarded advert's result back to
 * the caller. The caller's callback waits in `_onFinished` from the request until `HandleResult`
 * empties it. An interstitial has neither a callback nor result handling here.
 */
#include "services/AdsManager.h"

#include "core/CDebug.h"
#include "services/ServiceSettings.h"

namespace narvelle {
namespace {

constexpr const char* kRewardedPlacement = "rewardedVideo";

}  // namespace

void AdsManager::Initialize() {
    Start();
    Service<AdNetwork>().Initialize(Settings::Read<ServiceSettings>().AdsGameId);
    ReportReady();
}

void AdsManager::ShowRewardedAds(std::function<void(AdResult)> onFinished) {
    AdNetwork& network = Service<AdNetwork>();
    if (!network.IsReady(kRewardedPlacement)) {
        if (onFinished) onFinished(AdResult::Failed);
        return;
    }
    _onFinished = std::move(onFinished);
    network.Show(kRewardedPlacement, Guard([this](AdResult result) { HandleResult(result); }));
}

void AdsManager::ShowInterstitialAds() { Service<AdNetwork>().Show("", nullptr); }

void AdsManager::HandleResult(AdResult result) {
    // The member is emptied before the call, so a callback that asks for the next advert keeps its
    // new handler.
    if (const auto onFinished = std::exchange(_onFinished, nullptr)) onFinished(result);
    if (result == AdResult::Failed) CDebug::LogError("The ad failed to be shown.");
    if (result == AdResult::Skipped) CDebug::Log("The ad was skipped before reaching the end.");
}

}  // namespace narvelle
