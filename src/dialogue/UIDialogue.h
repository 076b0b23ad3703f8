#pragma once

#include "platform/dialogue_tree/DialogueNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace narvelle {

class ActiveItem;
class Button;
class CanvasGroup;
class Chapter;
class ChapterChoice;
class DialogueAssign;
class Image;
class Label;
class PreviewAvatarExpressionStory;
class RewardItem;
class SubChapter;
class UIDialogueCharacter;
class UIDialogueNarative;
class UIDialoguePanel;
class UIDialoguePrefab;
class UILoadingDialogue;

/// Plays a chapter: it routes each node of the script to a panel, turns taps into steps, settles choices, answers the
/// scripts' scene actions and ends the chapter. UIDialogue.cpp has the chapter's course, UIDialogueNodes.cpp the lines
/// and choices, and UIDialogueActions.cpp the scene actions.
class UIDialogue : public Component {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnRemoved() override;

    /// Plays the chapter's current sub-chapter, which the loader has prepared.
    void StartSubChapter();
    void CompleteSubChapter();
    void ExitDialogue();
    /// For content that can't be played: tells the player, and leads home with everything as it is.
    void AbandonChapter();
    void ButtonPressedExit();
    void ButtonPressedSubChapterNext();
    void ButtonPressedSubChapterPrev();

    /// The tap: completes the line on show, or goes on from it.
    void CheckNextDialogueNode();
    /// Whether a tap concerns that panel's line. None does while a scene action holds the script.
    bool IsTapFor(const UIDialoguePanel* panel) const;
    /// Moves the script on.
    void Next();
    /// `Next` for later; it does nothing once this script has been left.
    Action Continuation();
    void HideAllCharacter(Action callback = nullptr);

    void UI_BackgroundFullcolor();
    void UI_BackgroundGrayscale();
    void UI_HideAllCharacter();
    void UI_HideBackground();
    void UI_ChangeBackground(const std::string& name);
    void UI_ChangeBackgroundReset(const std::string& name);
    void UI_ChangeBackgroundSplit(const std::string& name);
    void UI_ChangeBackgroundSplitReset(const std::string& name);
    /// Opens a hub at the next node. Each branch returns to it, until all `count` are done.
    void UI_DialogueCheckPointStart(int count);
    void UI_DialogueCheckPointFinish(int index);
    void UI_GotoDialogueNode(int id);
    void UI_CompleteSubChapter();
    /// Completes the sub-chapters up to the last and offers the chapter's end.
    void UI_EndDialogue();
    void ShowPanelUI();
    void HidePanelUI();

    void UI_BackgroundShake(float duration, Action then);
    void ChangeBackground(const std::string& name, Action then);
    void ChangeBackgroundReset(const std::string& name, Action then);
    void HideBackground(Action then);
    void AnimatingFinish(const Action& then);

    Chapter* currentChapter = nullptr;
    SubChapter* CurrentSubChapter = nullptr;
    /// While it is set, taps and navigation are ignored.
    bool isAnimating = false;
    /// Which branches of the open hub are done; empty without one.
    std::vector<bool> listCheckpoint;

private:
    friend Reflection<UIDialogue>;

    /// Where the script stands.
    enum class Phase { between, line, chapterEnded, left };

    std::array<UIDialoguePanel*, 3> Panels() const;
    /// Wraps a callback so that it does nothing once this script has been left.
    Action InThisScript(Action action);
    bool IsInteractive() const;
    void Subscribe();
    void Unsubscribe();
    void CreateSceneScript();
    void EndDialogue();
    void OnDialogueEnd();
    void OnNextSubChapter();
    void CheckSubChapter();
    void ShowChapterEnded();
    void HideChapterEnded();
    void OnFetchReward(Chapter* chapter);
    void CheckTimeTravel(ActiveItem* item);
    void CheckSubChapterNavigation();
    void HideNavigation();
    void Navigate(void (Chapter::*move)());

    void OnDialogueUpdate(DialogueNodePtr node);
    Routine Route(DialogueNodePtr node);
    Routine PanelsSettled();
    Routine HidePanels(Action callback);
    void ShowNarration(const DialogueNodePtr& node);
    void ShowSpeech(const DialogueNodePtr& node);
    void CheckVIDE(const DialogueNode& node);
    void ChooseSide(const DialogueNode& node);
    void ResetHint();
    void OnEventDialogueOptionChoosed(UIDialoguePanel* panel, int buttonIndex);
    void OnEventShowCharacterCard(DialogueNodePtr node);
    Routine CheckReward(const ChapterChoice* choice, int buttonIndex);
    void FlyMood(SpritePtr picture, Action then);

    void SlideBackground(float x);

    Handle<UILoadingDialogue> loadingDialogue;
    Handle<UIDialogueCharacter> characterDialogueLeft;
    Handle<UIDialogueCharacter> characterDialogueRight;
    Handle<UIDialogueNarative> dialogueNarative;
    Handle<SceneObject> ContainerDialogue;
    Handle<DialogueAssign> videAssign;
    Handle<PreviewAvatarExpressionStory> previewAvatar;
    Handle<RewardItem> rewardItem;
    Handle<CanvasGroup> panelCharacterMood;
    Handle<Image> imageCharacterMood;
    Handle<CanvasGroup> panelUI;
    Handle<Label> textContinue;
    Handle<Button> buttonSubChapterPrev;
    Handle<Button> buttonSubChapterNext;
    Handle<Button> buttonNextDialogueNode;
    Handle<Button> buttonClose;
    Handle<Image> imageBackground;

    Handle<UIDialoguePrefab> _currentDialoguePrefab;
    Handle<UIDialoguePanel> _currentDialoguePanel;
    Phase _phase = Phase::between;
    int _scriptsLeft = 0;  ///< how many scripts have ended on this screen
    int _IDCheckPoint = 0;
    bool _isSceneScriptRequested = false;
    bool _isSplitBackground = false;
    bool _isShowDialogueLeft = true;
    bool isEndDialogue = false;
    float _timerShowTextContinue = 0;
    Tween sequenceTextContinue;
    RoutineHandle _routing;
    RoutineHandle _rewardDisplay;
};

}  // namespace narvelle
