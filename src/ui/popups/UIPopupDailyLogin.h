/*
 * Declares the popup and the endless tween that ties its finished opening to its hiding.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

/// Invites the player to vote for characters.
class UIPopupDailyLogin : public UIPopup {
public:
    void OnCreate() override;
    // The pulse loops forever, so without this it would go on fading the image of a hidden popup.
    void OnHide() override { tweener.Kill(); }
    void Show() override;

protected:
    void ShowFinish() override;

private:
    friend Reflection<UIPopupDailyLogin>;

    Handle<Label> textBubble;
    Handle<Label> textButtonVoteNow;
    Handle<Button> closeBtn;
    Handle<Button> voteBtn;
    Handle<Image> nightBrustFX;
    Tween tweener;
};

}  // namespace narvelle
