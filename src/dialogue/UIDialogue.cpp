/*
 * Plays a chapter's sub chapters through the shared DialogueTree and handles their end, time
 * travel between them and leaving the screen. StartSubChapter begins a script. Its end goes
 * through OnDialogueEnd, with a popup first where the chapter is over, to CompleteSubChapter; the
 * chapter engine's OnNextSubChapter then leads back to CheckSubChapter. Two members tie these
 * steps together: _phase keeps a second ending or exit from acting, and _scriptsLeft makes
 * callbacks left over from an earlier script do nothing. EndDialogue updates both.
 */
#include "dialogue/UIDialogue.h"

#include "content/AssetBundleManager.h"
#include "core/CDebug.h"
#include "core/ConsoleButtons.h"
#include "dialogue/UILoadingDialogue.h"
#include "dialogue/panels/UIDialogueCharacter.h"
#include "dialogue/panels/UIDialogueNarative.h"
#include "dialogue/scenes/UIDialoguePrefab.h"
#include "economy/active_items/ActiveItemManager.h"
#include "platform/dialogue_tree/DialogueAssign.h"
#include "platform/dialogue_tree/DialogueTree.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/previews/PreviewAvatarExpressionStory.h"
#include "story/ChapterManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/results/UIPopupChapterEnded.h"
#include "ui/rewards/RewardItem.h"

namespace narvelle {
namespace {

constexpr const char* kConsoleButton = "Complete Sub Chapter";

}  // namespace

void UIDialogue::OnCreate() {
    buttonClose->OnClick.Subscribe(this, &UIDialogue::ButtonPressedExit);
    buttonSubChapterNext->OnClick.Subscribe(this, &UIDialogue::ButtonPressedSubChapterNext);
    buttonSubChapterPrev->OnClick.Subscribe(this, &UIDialogue::ButtonPressedSubChapterPrev);
    buttonNextDialogueNode->OnClick.Subscribe(this, &UIDialogue::CheckNextDialogueNode);
}

void UIDialogue::OnBegin() {
    ResetHint();
    textContinue->SetActive(false);
    HideNavigation();
    G::AssetBundle()->FetchSprite(Format("bg_menu-{}", G::UI()->currentStoryID), Guard([this](SpritePtr sprite) {
                                      if (CurrentSubChapter) return;  // the script has the stage by now
                                      imageBackground->SetSprite(sprite);
                                      imageBackground->SetColor(Color::White());
                                  }));
    currentChapter = G::Chapter()->CurrentChapter();
    if (currentChapter) G::UI()->currentChapterID = currentChapter->ID();
    // The handlers are in place before the loading overlay starts, so events that follow from it
    // are not missed.
    Subscribe();
    loadingDialogue->Init();
    ConsoleButtons::Add(kConsoleButton, Guard([this] { UI_CompleteSubChapter(); }));
}

void UIDialogue::OnRemoved() {
    ConsoleButtons::Delete(kConsoleButton);
    Service<DialogueTree>().EndDialogue();
    // The manager may be gone by the time the screen is removed, hence a test that OnBegin does
    // without.
    if (AssetBundleManager* bundles = G::AssetBundle()) bundles->UnloadAssetBundle(BundleGroup::kDialogue);
}

// Lets a step that concerns the panels be written once as a loop. The loops do not test for null,
// so the scene must assign all three.
std::array<UIDialoguePanel*, 3> UIDialogue::Panels() const {
    return {dialogueNarative.Get(), characterDialogueLeft.Get(), characterDialogueRight.Get()};
}

void UIDialogue::Subscribe() {
    G::Chapter()->OnNextSubChapter.Subscribe(this, &UIDialogue::OnNextSubChapter);
    G::Chapter()->OnChapterCompleted.Subscribe(this, [] { CDebug::Log("OnChapterCompleted"); });
    G::Chapter()->OnFetchReward.Subscribe(this, &UIDialogue::OnFetchReward);
    for (UIDialoguePanel* panel : Panels()) {
        panel->dialogue = this;
        panel->OnEventDialogueOptionChoosed.Subscribe(this, &UIDialogue::OnEventDialogueOptionChoosed);
        panel->OnEventShowCharacterCard.Resubscribe(this, &UIDialogue::OnEventShowCharacterCard);
    }
    DialogueTree& tree = Service<DialogueTree>();
    tree.OnNodeChange.Subscribe(this, &UIDialogue::OnDialogueUpdate);
    tree.OnEnd.Subscribe(this, &UIDialogue::OnDialogueEnd);
    tree.OnError.Subscribe(this, &UIDialogue::AbandonChapter);
    // Start and stop share one handler, because it works out the buttons afresh from the item's
    // present state.
    G::ActiveItem()->OnActiveItemActivated.Subscribe(this, &UIDialogue::CheckTimeTravel);
    G::ActiveItem()->OnActiveItemStopped.Subscribe(this, &UIDialogue::CheckTimeTravel);
}

/// The screen lives on while the overlay fades in, and must not act in that time.
void UIDialogue::Unsubscribe() {
    G::Chapter()->OnNextSubChapter.Unsubscribe(this);
    G::Chapter()->OnFetchReward.Unsubscribe(this);
    for (UIDialoguePanel* panel : Panels()) panel->OnEventDialogueOptionChoosed.Unsubscribe(this);
}

void UIDialogue::StartSubChapter() {
    DialogueTree& tree = Service<DialogueTree>();
    // Drops a call that comes while a script is running or after the screen has been left.
    if (tree.IsActive() || _phase == Phase::left) return;
    // The flag is raised by the statement that tests it, so the scene script is requested with the
    // first sub chapter and not again for later ones.
    if (!std::exchange(_isSceneScriptRequested, true)) CreateSceneScript();
    // Set first, since it names the dialogue file for the tree and the navigation check at the end
    // reads it.
    CurrentSubChapter = currentChapter->CurrentSubChapter();
    videAssign->AssignNew(CurrentSubChapter->DialogueFile());
    tree.ResetDiags();
    tree.BeginDialogue(*videAssign);
    CheckSubChapterNavigation();
}

void UIDialogue::CreateSceneScript() {
    const std::string name = currentChapter->PrefabFile();
    const auto create = Guard([this, name](TemplatePtr prefab) {
        SceneObject* copy = nullptr;
        try {
            if (prefab) copy = prefab->Instantiate(ContainerDialogue);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
        // No prefab, a copy that failed with a FileError and a copy without this component all end
        // as null here. They are logged, and the dialogue goes on without a scene script.
        _currentDialoguePrefab = copy ? copy->GetComponent<UIDialoguePrefab>() : nullptr;
        if (!_currentDialoguePrefab) {
            return Log::Error("Check dialogue script prefab is created in the project! e.g UIDialogueS01E01C01");
        }
        _currentDialoguePrefab->dialogue = this;
        copy->SetName(name);
    });
    // A failed fetch calls the same function with null, so success and failure end in one check.
    G::AssetBundle()->FetchAsset<Template>(name, create, [create] { create(nullptr); });
}

void UIDialogue::EndDialogue() {
    Service<DialogueTree>().EndDialogue();
    // From here on, callbacks that InThisScript wrapped earlier do nothing.
    ++_scriptsLeft;
    // Leaving is final. ExitDialogue sets the phase before it calls this, and a reset to between
    // would let StartSubChapter run on a screen that is going away.
    if (_phase != Phase::left) _phase = Phase::between;
    _routing.Stop();
    listCheckpoint.clear();
    for (UIDialoguePanel* panel : Panels()) panel->HideAllButton();
}

Action UIDialogue::InThisScript(Action action) {
    // The count is copied when the action is wrapped and compared when it is called: wrapped at 2
    // and called after EndDialogue has made it 3, the action is skipped.
    return Guard([this, action, script = _scriptsLeft] {
        if (script == _scriptsLeft) action();
    });
}

bool UIDialogue::IsInteractive() const {
    return Service<DialogueTree>().IsActive() && !isAnimating && _currentDialoguePanel;
}

void UIDialogue::OnDialogueEnd() {
    currentChapter->IsEndOfSubChapterForChapterEnded() ? ShowChapterEnded() : CompleteSubChapter();
}

void UIDialogue::CompleteSubChapter() {
    // Comes first because StartSubChapter returns at once while the tree is active, and completing
    // the chapter may lead on to the next script.
    EndDialogue();
    G::Chapter()->CompleteChapter();
}

void UIDialogue::OnNextSubChapter() {
    if (!isEndDialogue) CheckSubChapter();
}

void UIDialogue::CheckSubChapter() {
    EndDialogue();
    UI_BackgroundFullcolor();
    _currentDialoguePanel = nullptr;
    G::Chapter()->StartChapter(currentChapter);
    CurrentSubChapter = currentChapter->CurrentSubChapter();
    if (loadingDialogue->IsDialoguePlaying()) loadingDialogue->ShowLoadingSubChapter();
}

/// The script stays active under the popup, so that time travel can still go back from here.
void UIDialogue::ShowChapterEnded() {
    // Sets the phase and learns whether it was set already, so a second end of the same script
    // opens no second popup.
    if (std::exchange(_phase, Phase::chapterEnded) == Phase::chapterEnded) return;
    textContinue->SetActive(false);
    // If the script is ended while the characters are still being hidden, the count no longer
    // matches and the popup does not open.
    HideAllCharacter(InThisScript([this] {
        HideBackground(nullptr);
        G::Popup()->ShowChapterEnded(InThisScript([this] { CompleteSubChapter(); }));
        isEndDialogue = false;
    }));
}

void UIDialogue::HideChapterEnded() {
    if (UIPopupChapterEnded* popup = G::Popup()->popupChapterEnded; popup && popup->isActive) popup->ForceHide();
}

void UIDialogue::OnFetchReward(Chapter* chapter) {
    textContinue->SetActive(false);
    HideNavigation();
    buttonClose->SetActive(false);
    EndDialogue();
    HideChapterEnded();
    G::Popup()->ShowChapterResult(chapter, this);
}

void UIDialogue::CheckTimeTravel(ActiveItem* item) {
    // The event is shared with other active items, so the handler's name picks out time travel.
    // With no script running there is nothing to update, as StartSubChapter checks the buttons
    // itself.
    if (item->EventHandler() == kTimeTravelEvent && Service<DialogueTree>().IsActive()) CheckSubChapterNavigation();
}

void UIDialogue::CheckSubChapterNavigation() {
    const ActiveItem* timeTravel = G::ActiveItem()->getTimeTravelActiveItem();
    const bool travels = timeTravel && timeTravel->Activated();
    buttonSubChapterPrev->SetActive(travels && CurrentSubChapter->Prev());
    // Going forward also needs the present sub chapter to be completed, so time travel cannot skip
    // one. On the second of three, not yet completed, only the back button shows.
    buttonSubChapterNext->SetActive(travels && CurrentSubChapter->Next() && CurrentSubChapter->Completed());
}

void UIDialogue::HideNavigation() {
    buttonSubChapterPrev->SetActive(false);
    buttonSubChapterNext->SetActive(false);
}

void UIDialogue::ButtonPressedSubChapterNext() { Navigate(&Chapter::MoveNext); }
void UIDialogue::ButtonPressedSubChapterPrev() { Navigate(&Chapter::MovePrevious); }

void UIDialogue::Navigate(void (Chapter::*move)()) {
    if (!IsInteractive()) return;
    // The step is taken from the sub chapter on show, wherever the chapter itself stands: with the
    // second on show, MoveNext leads to the third.
    currentChapter->SetCurrentSubChapter(CurrentSubChapter);
    (currentChapter->*move)();
    // Must come before the popup is closed. Should closing it call its callback, the raised count
    // drops the call and the sub chapter is not completed by mistake. OnFetchReward and
    // ExitDialogue keep the same order.
    EndDialogue();
    HideChapterEnded();
    HideNavigation();
    _currentDialoguePanel = nullptr;
    // The inner callback takes its count when the background starts to hide, so an exit during
    // that time keeps CheckSubChapter from starting the chapter again.
    HideAllCharacter([this] { HideBackground(InThisScript([this] { CheckSubChapter(); })); });
}

void UIDialogue::ButtonPressedExit() {
    G::Popup()->AddPopup({.type = PopupType::Confirmation,
                          .sDescription = Localize("UIDialogue_Exit_Desc"),
                          .sOptionYES = Localize("UIDialogue_Exit_Yes"),
                          .sOptionNO = Localize("UIDialogue_Exit_No"),
                          .callback = Guard([this] { ExitDialogue(); })});
}

void UIDialogue::AbandonChapter() {
    // An error that arrives after the screen has been left brings up no notice.
    if (_phase == Phase::left) return;
    G::Popup()->Notify(Localize("UIDialogue_Unplayable"));
    ExitDialogue();
}

void UIDialogue::ExitDialogue() {
    // The exit popup and a script error both lead here; the first to arrive leaves and the other
    // is dropped.
    if (std::exchange(_phase, Phase::left) == Phase::left) return;
    EndDialogue();
    Unsubscribe();
    HideChapterEnded();
    G::UI()->ChangeState(StateMenu::home);
}

void UIDialogue::OnEventShowCharacterCard(DialogueNodePtr node) {
    if (node) previewAvatar->Show(std::move(node));
}

// The macros take the members by name, so a member renamed in the class must be renamed here too.
REFLECT(UIDialogue) {
    FIELDS(loadingDialogue, characterDialogueLeft, characterDialogueRight, dialogueNarative, ContainerDialogue,
           videAssign);
    FIELDS(previewAvatar, rewardItem, panelCharacterMood, imageCharacterMood, panelUI, textContinue, imageBackground);
    FIELDS(buttonSubChapterPrev, buttonSubChapterNext, buttonNextDialogueNode, buttonClose);
    SCENE_ACTIONS(UI_BackgroundFullcolor, UI_BackgroundGrayscale, UI_HideAllCharacter, UI_HideBackground);
    SCENE_ACTIONS(UI_ChangeBackground, UI_ChangeBackgroundReset, UI_ChangeBackgroundSplit,
                  UI_ChangeBackgroundSplitReset);
    SCENE_ACTIONS(UI_DialogueCheckPointStart, UI_DialogueCheckPointFinish, UI_GotoDialogueNode);
    SCENE_ACTIONS(UI_CompleteSubChapter, UI_EndDialogue, ShowPanelUI, HidePanelUI);
}

}  // namespace narvelle
