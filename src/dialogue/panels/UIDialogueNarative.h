#pragma once

#include "dialogue/panels/UIDialogueButtonImage.h"
#include "dialogue/panels/UIDialoguePanel.h"

namespace narvelle {

/// The panel for narration, titles and the narrator's questions.
class UIDialogueNarative : public UIDialoguePanel {
public:
    void OnCreate() override;
    void Show(DialogueNodePtr node) override;
    void OptionChoosed(int value, bool isSuccess) override;

private:
    friend Reflection<UIDialogueNarative>;

    Label* LineLabel() const override;
    UIDialogueButton* TakeButton(int index) override;
    void ShowNarration();
    void ShowQuestion();
    /// Fills and fades in a portrait when the node names a character. False when it names none.
    bool ShowCharacter(CanvasGroup* portrait, Label* name, Image* ring, Image* picture);

    TemplatePtr prefabButtonOptionImage;
    Handle<SceneObject> containerButtonOptionImage;
    Handle<SceneObject> panelTitle;
    Handle<Label> textTitle;
    Handle<Label> textSubTitle;
    Handle<Label> textQuestion;
    Handle<Image> imagePanelQuestionImage;
    Handle<SceneObject> panelQuestionWithCharacterImage;
    Handle<Label> textNameWithCharacterImage;
    Handle<Label> textQuestionWithCharacterImage;
    Handle<CanvasGroup> panelCharacterCircle;
    Handle<Image> imageRing;
    Handle<Image> imageCharacterCircle;
    Handle<CanvasGroup> panelCharacterCircleWithQuestion;
    Handle<Image> imageRingWithQuestion;
    Handle<Image> imageCharacterCircleWithQuestion;
    ObjectPool<UIDialogueButtonImage> _poolButtonOptionImage;
};

}  // namespace narvelle
