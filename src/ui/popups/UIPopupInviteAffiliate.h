/*
 * Declares the popup, whose public Show and Hide add their own work around that of the base class.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

/// Offers to invite friends, and to join the affiliate programme.
class UIPopupInviteAffiliate : public UIPopup {
public:
    void OnCreate() override;
    void Show() override;
    // Besides hiding, this cancels a pending invitation, so a close must come through here and not
    // the base method.
    void Hide() override;

protected:
    void ShowFinish() override;

private:
    friend Reflection<UIPopupInviteAffiliate>;

    Handle<Label> inviteDesc;
    Handle<Label> inviteButtonText;
    Handle<Label> affiliateDesc;
    Handle<Label> affiliateButtonText;
    Handle<Button> inviteButton;
    Handle<Button> affiliateButton;
};

}  // namespace narvelle
