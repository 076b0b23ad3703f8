/*
 * Fills the level-up popup with localized texts, the new level and the player's avatar, then opens
 * it. The avatar's picture comes through a callback, the rest is set directly.
 */
#include "ui/rewards/UIPopupLevelUp.h"

#include "characters/CharacterManager.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIPopupLevelUp::Show(int level) {
    // Runs at every showing, hence `Resubscribe` in place of `Subscribe`.
    confirmButton->OnClick.Resubscribe(this, &UIPopupLevelUp::Hide);
    ShowAvatar();
    topLevelUpText->SetText(Localize("UIPopupLevelUp_LevelUpText"));
    lvText->SetText(Localize("UIPopupLevelUp_LvText"));
    levelText->SetText(ToText(level));
    // Measured after the text is set, so the box fits the new number; its height stays.
    levelRT->SetSize({levelText->PreferredWidth(), levelRT->Size().Y});
    confrimText->SetText(Localize("UIPopupLevelUp_ConfirmText"));
    UIPopup::Show();
}

void UIPopupLevelUp::ShowAvatar() {
    const SpriteAtlasPtr& atlas = G::UI()->atlasMain;
    CharExpression* avatar = G::Player()->Avatar();
    // Without an avatar there is no character type to choose a circle by, so only the picture is
    // set.
    if (!avatar) return charImage->SetSprite(atlas->GetSprite("icon_default_character"));
    avatar->FetchSprite(Guard([this](SpritePtr sprite) { charImage->SetSprite(sprite); }));
    charCircle->SetSprite(atlas->GetSprite(Format("circleSteel_{}", avatar->Character()->Type())));
}

REFLECT(UIPopupLevelUp, UIPopup) {
    FIELDS(topLevelUpText, charCircle, charImage, lvText, levelText, levelRT, confirmButton, confrimText);
}

}  // namespace narvelle
