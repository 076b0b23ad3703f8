/*
 * Plays the explosion and brings the drone picture on and off through the helpers of
 * UIDialogueCustom. The three images start hidden, and each effect switches on what it needs.
 */
#include "dialogue/scenes/UIDialogueS01E01C01.h"

#include "dialogue/scenes/UIDialogueCustom.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

namespace narvelle {

void UIDialogueS01E01C01::OnCreate() {
    _imageFlash->SetActive(false);
    _imageDrone->SetActive(false);
    _imageBoom->SetActive(false);
}

void UIDialogueS01E01C01::UI_BackgroundShake() {
    _imageFlash->SetActive(true);
    const auto flash = [this](float seconds) {
        return Tweens::Value(this, 0, 1, seconds,
                             [this](double alpha) { _imageFlash->SetAlpha(static_cast<float>(alpha)); });
    };
    _imageFlash->SetAlpha(0);
    // The flash rises from 0 to 1 twice, in 0.25 + 0.15 = 0.4 seconds, and the boom follows it.
    Tweens::Sequence(this).Append(flash(0.25f)).Append(flash(0.15f)).OnComplete([this] {
        _imageFlash->SetActive(false);
        Burst(_imageBoom, 0.5f);
    });
    // The script's continuation goes to the shake, so the script doesn't wait for the flash or the
    // boom.
    dialogue->UI_BackgroundShake(2, dialogue->Continuation());
}

void UIDialogueS01E01C01::UI_ShowDrone() { UIDialogueCustom::ShowImageAlone(*dialogue, _imageDrone); }
void UIDialogueS01E01C01::UI_HideDrone() { UIDialogueCustom::HideImage(_imageDrone); }

REFLECT(UIDialogueS01E01C01, UIDialoguePrefab) {
    FIELDS(_imageDrone, _imageBoom, _imageFlash);
    SCENE_ACTIONS(UI_BackgroundShake, UI_ShowDrone, UI_HideDrone, UI_ShowForest);
}

}  // namespace narvelle
