/*
 * Holds the script on a swelling game-over text: showing it stores the player's continuation, and
 * a click on the button hides the screen and runs that.
 */
#include "dialogue/scenes/UIDialogueS07E01C02.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

void UIDialogueS07E01C02::OnCreate() {
    SetShown(false);
    nextButton->OnClick.Subscribe(this, &UIDialogueS07E01C02::OnClick);
}

void UIDialogueS07E01C02::UI_ShowGameOver() {
    SetShown(true);
    _textGameOver->Object()->SetScale({0, 0});
    _swelling = Tweens::Scale(_textGameOver, 2, 1);
    _goOn = dialogue->Continuation();
}

void UIDialogueS07E01C02::OnClick() {
    SetShown(false);
    // Emptied before the call, so that a press with nothing waiting does nothing and a
    // continuation stored during the call is kept.
    if (const Action goOn = std::exchange(_goOn, nullptr)) goOn();
}

void UIDialogueS07E01C02::SetShown(bool isShown) {
    _swelling.Kill();
    _textGameOver->SetActive(isShown);
    nextButton->SetActive(isShown);
}

REFLECT(UIDialogueS07E01C02, UIDialoguePrefab) {
    FIELDS(_imageBaam, _textGameOver, nextButton);
    SCENE_ACTIONS(UI_ShowGameOver);
}

}  // namespace narvelle
