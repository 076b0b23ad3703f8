#pragma once

#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class GlobalReward;

/// Hands out the global rewards that the player has earned, one at a time.
class UIPanelGlobalRewards : public UIPopup {
public:
    /// Takes over the rewards announced so far, and listens for further ones.
    void Init() override;
    void Show() override;
    void AddReward(const std::vector<GlobalReward*>& rewards);
    void ButtonClaimPressed();

protected:
    void HideFinish() override;

private:
    friend Reflection<UIPanelGlobalRewards>;

    void OnGlobalRewardCompleted(const std::vector<GlobalReward*>& rewards);

    Handle<Label> textButtonClaim;
    Handle<Label> textDescription;
    Handle<Image> imageBackground;
    std::vector<GlobalReward*> _listReward;  ///< oldest first; the one on show stays until it is claimed
};

}  // namespace narvelle
