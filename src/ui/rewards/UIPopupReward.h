#pragma once

#include "economy/rewards/Reward.h"
#include "platform/scene/Template.h"
#include "ui/framework/PopupData.h"
#include "ui/framework/UIPopup.h"
#include "ui/rewards/UIItemReward.h"
#include "ui/widgets/ButtonText.h"

namespace narvelle {

/// Lists rewards as tiles that appear one after the other and count up.
class UIPopupReward : public UIPopup {
public:
    void OnCreate() override;
    using UIPopup::Show;
    /// Ignored while the popup is still on show.
    void Show(const PopupData& data, const RewardList& listReward);
    void AddReward(const Reward& reward, int index);
    /// Reveals that tile and then the following ones.
    void AnimateReward(int index);

    Handle<ButtonText> buttonOK;
    Handle<ButtonText> closeButton;
    Handle<Label> textTitle;
    TemplatePtr prefabItemReward;
    Handle<SceneObject> containerItemReward;
    std::vector<Handle<UIItemReward>> rewards;

private:
    void ShowFinish() override;
    void OnButtonPressed();

    Action _callback;
    Tween _reveal;
};

}  // namespace narvelle
