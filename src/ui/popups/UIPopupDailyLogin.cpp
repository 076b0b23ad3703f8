/*
 * Shows the invitation to vote and pulses its glow while it is up. The pulse starts when the
 * opening animation has finished, and hiding ends it.
 */
#include "ui/popups/UIPopupDailyLogin.h"

#include "content/Localize.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIPopupDailyLogin::OnCreate() {
    UIPopup::OnCreate();
    voteBtn->OnClick.Subscribe(this, [] { G::UI()->ChangeState(StateMenu::characterAward); });
    closeBtn->OnClick.Subscribe(this, [this] {
        tweener.Complete();
        Hide();
    });
}

void UIPopupDailyLogin::Show() {
    textBubble->SetText(Localize("UIPopupDailyLogin_Bubble"));
    textButtonVoteNow->SetText(Localize("UIPopupDailyLogin_ButtonVoteNow"));
    // A killed pulse can stop anywhere between 1 and 0.5, so each opening starts from full.
    nightBrustFX->SetAlpha(1);
    UIPopup::Show();
}

void UIPopupDailyLogin::ShowFinish() {
    UIPopup::ShowFinish();
    // Half a second down and half a second back, without end.
    tweener = Tweens::Fade(nightBrustFX, 0.5f, 0.5f).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

REFLECT(UIPopupDailyLogin, UIPopup) { FIELDS(textBubble, textButtonVoteNow, closeBtn, voteBtn, nightBrustFX); }

}  // namespace narvelle
