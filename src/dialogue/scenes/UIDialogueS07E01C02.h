#pragma once

#include "dialogue/scenes/UIDialoguePrefab.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// A game-over screen, which holds the script until its button is pressed.
class UIDialogueS07E01C02 : public UIDialoguePrefab {
public:
    void OnCreate() override;
    void UI_ShowGameOver();
    void OnClick();

    Handle<Image> _imageBaam;
    Handle<Label> _textGameOver;
    Handle<Button> nextButton;

private:
    void SetShown(bool isShown);

    Tween _swelling;
    Action _goOn;
};

}  // namespace narvelle
