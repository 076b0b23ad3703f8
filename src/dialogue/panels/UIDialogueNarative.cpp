/*
 * Presents narration and the narrator's questions on one panel. Show resets the parts that the two
 * share, then hands over to ShowNarration, which opens the text box with an optional title, or to
 * ShowQuestion, which opens the question's own image. Either may add a character's portrait. The
 * base panel then types the line into whatever LineLabel returns, and asks TakeButton for the
 * options of a question.
 */
#include "dialogue/panels/UIDialogueNarative.h"

#include "characters/CharacterManager.h"
#include "core/CDebug.h"
#include "dialogue/UIDialogue.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "story/Chapter.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UIDialogueNarative::OnCreate() {
    UIDialoguePanel::OnCreate();
    _poolButtonOptionImage.Init("Button Image", prefabButtonOptionImage, containerButtonOptionImage, 2);
}

void UIDialogueNarative::Show(DialogueNodePtr node) {
    SetActive(true);
    if (isActive && dialogueData) {
        // Only the presence of a title is compared, not its words: from one title to another is no
        // change, from a title to plain narration is. A change of title or type rebuilds the panel
        // through Reset, which calls Show again after the fade.
        const bool titleChanges = !dialogueData->Variable("title") != !node->Variable("title");
        if (titleChanges || GetDialogueType(*node) != _dialogueType) return Reset(node);
    }
    CDebug::Log("Narrative show");
    SetCurrentDialogue(std::move(node));
    const bool asks = IsOptionType(_dialogueType);
    panelTitle->SetActive(false);
    imagePanelQuestionImage->SetActive(asks);
    panelTextDialogue->SetActive(!asks);
    panelQuestionWithCharacterImage->SetActive(false);
    for (CanvasGroup* portrait : {panelCharacterCircle.Get(), panelCharacterCircleWithQuestion.Get()}) {
        // A portrait of the last node may still be fading in. The tween has to go before the alpha
        // is set, or it would bring the portrait back.
        Tweens::KillAll(portrait);
        portrait->SetAlpha(0);
    }
    asks ? ShowQuestion() : ShowNarration();
    ShowDialogueText();
}

void UIDialogueNarative::ShowNarration() {
    if (const std::string* title = dialogueData->Variable("title")) {
        const std::string* subtitle = dialogueData->Variable("subtitle");
        panelTitle->SetActive(true);
        textTitle->SetText(*title);
        textSubTitle->SetText(subtitle ? *subtitle : "");
    }
    ShowCharacter(panelCharacterCircle, textName, imageRing, imageCharacterCircle);
    StartRoutine(InitDialogueBox());
}

void UIDialogueNarative::ShowQuestion() {
    // Questions do not go through InitDialogueBox, so the state which that routine would set is
    // set here. ShowDialogueText later moves it on to the typing.
    isActive = true;
    panelState = DialoguePanelState::animatingBox;
    // Both labels are emptied, since either may hold an earlier question that would show until the
    // typing begins.
    textQuestion->SetText("");
    textQuestionWithCharacterImage->SetText("");
    UIAnimation::FadeIn(imagePanelQuestionImage, kStep);
    FadeIn();
    const bool withCharacter = ShowCharacter(panelCharacterCircleWithQuestion, textNameWithCharacterImage,
                                             imageRingWithQuestion, imageCharacterCircleWithQuestion);
    textQuestion->SetActive(!withCharacter);
    panelQuestionWithCharacterImage->SetActive(withCharacter);
}

bool UIDialogueNarative::ShowCharacter(CanvasGroup* portrait, Label* name, Image* ring, Image* picture) {
    const std::string* firstName = dialogueData->Variable("showCharacter");
    if (!firstName) return false;
    const Character* character = G::Character()->GetCharacterByFirstName(*firstName);
    // An unknown name is no failure: the portrait still appears, with the ring for
    // CharType::Unknown.
    if (!character) Log::Warning("Character for name {} is not available", *firstName);
    name->SetText(*firstName);
    ring->SetSprite(
        G::UI()->atlasMain->GetSprite(Format("circleSteel_{}", character ? character->Type() : CharType::Unknown)));
    picture->SetSprite(dialogueData->sprite);
    UIAnimation::FadeIn(portrait, kStep);
    return true;
}

// The choice must match the one in ShowQuestion, which activates one of the two question labels by
// the same variable. Otherwise the line would be typed into a hidden label.
Label* UIDialogueNarative::LineLabel() const {
    if (!IsOptionType(_dialogueType)) return textDialogue;
    return dialogueData->Variable("showCharacter") ? textQuestionWithCharacterImage : textQuestion;
}

UIDialogueButton* UIDialogueNarative::TakeButton(int index) {
    if (_dialogueType != DialogueType::optionImage) return UIDialoguePanel::TakeButton(index);
    const std::vector<bool>& visited = dialogue->listCheckpoint;
    // Options count from 1 and the checkpoints from 0, so option 3 looks at visited[2]. A visited
    // picture yields null, which ShowOption skips; an option beyond the end of the list counts as
    // not visited.
    return index <= std::ssize(visited) && visited[index - 1] ? nullptr : _poolButtonOptionImage.GetNewObject();
}

void UIDialogueNarative::OptionChoosed(int value, bool isSuccess) {
    UIDialoguePanel::OptionChoosed(value, isSuccess);
    if (!isSuccess) return;
    if (HasAction(*dialogueData, DialogueActionType::narratorOption)) {
        // The narrator takes the part of the option before its first space, so "Blue sky" gives
        // "Blue".
        dialogue->currentChapter->SetNarratorName(
            std::string(Strings::Cut(dialogueData->comments.at(value), " ").first));
    }
    dialogue->Next();
}

REFLECT(UIDialogueNarative, UIDialoguePanel) {
    FIELDS(prefabButtonOptionImage, containerButtonOptionImage, panelTitle, textTitle, textSubTitle);
    FIELDS(textQuestion, imagePanelQuestionImage, panelQuestionWithCharacterImage, textNameWithCharacterImage,
           textQuestionWithCharacterImage);
    FIELDS(panelCharacterCircle, imageRing, imageCharacterCircle);
    FIELDS(panelCharacterCircleWithQuestion, imageRingWithQuestion, imageCharacterCircleWithQuestion);
}

}  // namespace narvelle
