#pragma once

#include "dialogue/panels/UIDialoguePanel.h"

namespace narvelle {

/// One side of the stage: a speaker's portrait in its ring, with name and line.
class UIDialogueCharacter : public UIDialoguePanel {
public:
    void OnCreate() override;
    void ShowAllText() override;
    void Show(DialogueNodePtr node) override;
    void OptionChoosed(int value, bool isSuccess) override;

    /// Shows who is about to speak on this side, unless somebody is here already.
    void ShowPictureOnly(DialogueNodePtr node);
    /// A listener steps back, and their last line pales.
    void SetSpeaking(bool isSpeaking);
    /// An update cross-fades from the picture on show.
    void SetAvatar(const DialogueNode& node, bool isUpdate);
    void ButtonPressedAvatar();

private:
    friend Reflection<UIDialogueCharacter>;

    void HideFinish() override;
    void SetCircle(int key);
    void ShowEasterEgg();

    Handle<Button> buttonAvatar;
    Handle<Image> imageCharacter;
    Handle<Image> imageCharacter2;
    Handle<Image> imageCharacterCircle;
    Handle<Image> imageCharacterIcon;
    Handle<Image> imageEasterEgg;
    bool _isFirstImageActive = true;
    Vec2 _easterEggHome;
    Tween _easterEggRise;
};

}  // namespace narvelle
