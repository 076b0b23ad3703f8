#pragma once

#include "platform/widgets/Label.h"
#include "ui/widgets/ButtonImage.h"

namespace narvelle {

class CharExpression;

/// The current story's icons for the prices.
struct BtnExpressionInitData {
    SpritePtr vaduzid_icon;
    SpritePtr cash_icon;
};

/// One expression in the customisation popup: its picture previews it, and its button buys it or puts it on.
class ButtonExpression : public ButtonImage {
public:
    void Init(CharExpression* shown, const BtnExpressionInitData& data);
    /// The price, or whether it is the avatar.
    void SetBtnLabel(const CharExpression* shown, const BtnExpressionInitData& data);
    void SetExpressionUsableLabel(int expressionID);
    void SetSelected() { ShowUsable(true); }
    void SetUnselected() { ShowUsable(false); }
    void ClickSetBtn();
    void ClickAvatarBtn();

    CharExpression* expression = nullptr;

private:
    friend Reflection<ButtonExpression>;

    void ShowUsable(bool selected);
    void SetButtonFace(bool selected);

    Handle<SceneObject> iconNew;
    Handle<Image> imageSelected, imageCharacter, setBtnImg, currencyImage;
    Handle<Label> btnLabel;
    SpritePtr selectedBtn, unselectedBtn;
};

}  // namespace narvelle
