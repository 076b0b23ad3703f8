#pragma once

#include "platform/dialogue_tree/DialogueNode.h"
#include "platform/widgets/Label.h"
#include "screens/characters/previews/PreviewAvatarExpression.h"

namespace narvelle {

class CharExpression;

/// The preview of a speaker's picture, from which the player opens the card, buys the expression or wears it.
class PreviewAvatarExpressionStory : public PreviewAvatarExpression {
public:
    /// Ignores a line without a picture. A picture that is no expression can be neither bought nor worn.
    void Show(DialogueNodePtr data);
    void ButtonCharacterCardPressed();
    void ButtonCharacterBuyPressed();
    void BuyExpression();
    void ButtonCharacterSetPressed();

private:
    friend Reflection<PreviewAvatarExpressionStory>;

    bool CanBeSet() const;
    void RefreshButtons();
    void BecomeAvatar(CharExpression* chosen);

    Handle<Image> iconPrice;
    Handle<SceneObject> buttonCharacterCard, buttonCharacterBuy, buttonCharacterSet;
    Handle<Label> textCharacterCard, textCharacterBuy, textCharacterSet, textPrice;
    DialogueNodePtr dataDialogue;
    CharExpression* expression = nullptr;
};

}  // namespace narvelle
