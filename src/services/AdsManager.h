#pragma once

#include "platform/device/AdNetwork.h"
#include "services/IThirdParty.h"

namespace narvelle {

/// Shows video adverts.
class AdsManager : public Owner, public IThirdParty {
public:
    void Initialize() override;

    /// `onFinished` is called once; within this call when there is no advert to show. Reward only `Finished`.
    void ShowRewardedAds(std::function<void(AdResult)> onFinished);
    void ShowInterstitialAds();

private:
    void HandleResult(AdResult result);

    std::function<void(AdResult)> _onFinished;
};

}  // namespace narvelle
