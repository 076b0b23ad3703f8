/*
 * Offers two ways to bring others in: an invitation to friends, and a link to the affiliate
 * sign-up. OnCreate wires the buttons once, while Show writes the texts anew at each opening and
 * decides whether the affiliate offer is open. Hiding also withdraws an invitation that is still
 * under way.
 */
#include "ui/popups/UIPopupInviteAffiliate.h"

#include "content/records/CurrencyType.h"
#include "core/G.h"
#include "platform/device/LinkOpener.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "services/ThirdPartyManager.h"
#include "services/account/UserManager.h"
#include "services/social/FacebookManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/TestBuild.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/settings/LinkSettings.h"

namespace narvelle {
namespace {

// What the invitation's text promises.
constexpr int kInviteReward = 5;
// Both figures only fill in the description; nothing here pays the reward or enforces the limit.
constexpr int kInviteLimit = 20;

}  // namespace

void UIPopupInviteAffiliate::OnCreate() {
    UIPopup::OnCreate();
    inviteButton->OnClick.Subscribe(this, [] {
        // The server counts an invitation only for an account that it has accepted.
        if (!G::User()->Initialized()) return G::Popup()->Notify(Localize("UIPopupInviteAffiliate_Unavailable"));
        G::ThirdParty()->Facebook()->Invite();
    });
    // The address is read from the settings at each click, not stored when the popup is created.
    affiliateButton->OnClick.Subscribe(
        this, [] { Service<LinkOpener>().Open(Settings::Read<LinkSettings>().URLAffiliateSignUp); });
}

void UIPopupInviteAffiliate::Show() {
    inviteDesc->SetText(Localize("UIPopupInviteAffiliate_InviteDesc", kInviteReward,
                                 CurrencyName(CurrencyType::VadUzid), kInviteLimit));
    inviteButtonText->SetText(Localize("UIPopupInviteAffiliate_InviteButtonText"));
    affiliateDesc->SetText(Localize("UIPopupInviteAffiliate_AffiliateDesc"));
    // A test build keeps the affiliate button in view but dead, with a "coming soon" text. Caption
    // and state hang on the same flag, so they can't disagree.
    const bool open = !IsTestBuild(Application::Version());
    affiliateButtonText->SetText(
        Localize(open ? "UIPopupInviteAffiliate_AffiliateButtonText" : "Story_Update_ComingSoon"));
    affiliateButton->SetInteractable(open);
    // Comes last, so that the popup appears with its texts in place.
    UIPopup::Show();
}

void UIPopupInviteAffiliate::Hide() {
    // The friends' sheet would otherwise open over whatever the player went on to.
    G::ThirdParty()->Facebook()->CancelInvitation();
    UIPopup::Hide();
}

void UIPopupInviteAffiliate::ShowFinish() {
    layerOpacity->SetColor(Color::FromBytes(0, 0, 0));
    UIPopup::ShowFinish();
}

REFLECT(UIPopupInviteAffiliate, UIPopup) {
    FIELDS(inviteDesc, inviteButtonText, affiliateDesc, affiliateButtonText, inviteButton, affiliateButton);
}

}  // namespace narvelle
