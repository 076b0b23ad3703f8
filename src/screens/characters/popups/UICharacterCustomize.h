/*
 * Keeps the state behind the popup: the current character, the pooled buttons and the icons that
 * each button's label is set with. A single button or the whole pool can be relabelled without a
 * rebuild.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "screens/characters/popups/ButtonExpression.h"
#include "screens/characters/previews/PreviewExpression.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Character;

/// Lists every expression of one character, to preview, to buy and to wear as the avatar.
class UICharacterCustomize : public UIPopup {
public:
    void OnCreate() override;
    void ShowAppearance(Character* character);
    // Needs _currentCharacter to be non-null.
    void Load();
    void PreviewExpression(SpritePtr sprite) { preview->Show(std::move(sprite)); }
    void RefreshSelectedStatus();
    void RefreshAllBtnSelectedStatus(ButtonExpression* button) { button->SetBtnLabel(button->expression, btnInitData); }

private:
    friend Reflection<UICharacterCustomize>;

    Handle<SceneObject> containerButtonExpression;
    Handle<Image> imageAvatar, imageCircle;
    Handle<Label> textSuccess, textTitle, textDescription, textName, textButtonSet;
    // Qualified, because the method PreviewExpression hides the type of that name inside this
    // class.
    Handle<narvelle::PreviewExpression> preview;
    TemplatePtr prefabButtonExpression;
    ObjectPool<ButtonExpression> _poolButtonExpression;
    BtnExpressionInitData btnInitData;
    Character* _currentCharacter = nullptr;
};

}  // namespace narvelle
