#pragma once

#include "core/collections/ObjectPool.h"
#include "dialogue/NodeTraits.h"
#include "dialogue/panels/ChoiceTimer.h"
#include "dialogue/panels/UIDialogueButton.h"

namespace narvelle {

class UIDialogue;
class UIDialoguePanel;

enum class DialoguePanelState { idle, animatingBox, animatingText, showOption, hide };
BOOST_DESCRIBE_ENUM(DialoguePanelState, idle, animatingBox, animatingText, showOption, hide)

using DelegateDialogueOption = Event<UIDialoguePanel*, int>;
using DelegateShowCharacterCard = Event<DialogueNodePtr>;

/// Shows one node at a time: it sizes its box to the line, reveals the line, and then waits for a tap or lays out the
/// node's options. A pick goes to the player, which answers through `OptionChoosed`.
class UIDialoguePanel : public Component {
public:
    /// The seconds that the panel takes to come or go, and each step of its box.
    static constexpr float kStep = 0.25f;

    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;

    virtual void ShowAllText();
    virtual void Show(DialogueNodePtr node) = 0;
    /// Does nothing, and does not call back, while the panel's object is inactive.
    void Hide(Action callback = nullptr);
    bool IsHiding() const { return _hiding.IsActive(); }
    /// A refused pick leaves the options standing.
    virtual void OptionChoosed(int value, bool isSuccess);
    void StopChoiceTimer() { choiceTimer->Stop(); }
    /// Takes the options and their countdown away.
    void HideAllButton();
    void OnPressedAvatar() { OnEventShowCharacterCard.Raise(dialogueData); }

    DelegateDialogueOption OnEventDialogueOptionChoosed;
    DelegateShowCharacterCard OnEventShowCharacterCard;
    Handle<UIDialogue> dialogue;
    bool isActive = false;
    DialogueNodePtr dialogueData;  ///< kept when the panel hides
    DialoguePanelState panelState = DialoguePanelState::idle;

protected:
    /// The label that takes the line of the node on show.
    virtual Label* LineLabel() const { return textDialogue; }
    virtual void HideFinish() {}
    /// A free button for that option, or null when the option is left out.
    virtual UIDialogueButton* TakeButton(int index);

    /// Closes the panel and opens it again with the node.
    void Reset(DialogueNodePtr node);
    void SetCurrentDialogue(DialogueNodePtr node);
    void FadeIn();
    Routine InitDialogueBox();
    /// Starts the reveal once the box has had a step's time.
    void ShowDialogueText();

    TemplatePtr prefabButtonOption;
    Handle<SceneObject> containerButtonOption;
    Handle<CanvasGroup> canvasGroup;
    Handle<CanvasGroup> panelTextDialogue;
    Handle<SceneObject> panelTextDialogueRect;
    Handle<Image> panelTextDialogueFrame;
    Handle<SceneObject> bubbleContainer;  ///< none on a panel that can't think
    Handle<SceneObject> markNext;         ///< shows while a tap leads on
    Handle<Label> textName;
    Handle<Label> textDialogue;
    Handle<ChoiceTimer> choiceTimer;
    DialogueType _dialogueType = DialogueType::none;

private:
    friend Reflection<UIDialoguePanel>;

    /// The label holds the whole line from the start, so that no word jumps to the next row as it is revealed.
    void UpdateDialogueText(int visibleCharacters);
    void LayOutBox(float duration);
    void CollapseBox();
    Routine ShowOption();
    void StartChoiceTimer();
    void OnPressedOption(int value);

    DialogueType _previousDialogueType = DialogueType::none;
    bool _isOptionSelected = false;
    bool _isOptionShowed = false;
    int _stringDialogueIndex = 0;
    int _stringDialogueLength = 0;
    float _restingHeight = 0;
    Tween _hiding;
    ObjectPool<UIDialogueButton> _poolButtonOptionText;
    std::vector<Handle<UIDialogueButton>> _listDialogueButtonActive;
};

}  // namespace narvelle
