/*
 * Takes each node of the script to a panel and turns the player's answer into the next step.
 * `OnDialogueUpdate` starts `Route`, which waits for leaving panels, clears those of the other
 * kind and shows the node as narration or speech. Showing it sets `_phase` to `line`, which lets
 * taps through; a tap then completes the text or calls `Next`, which closes the phase and moves
 * the tree. A chosen option is first settled with the chapter manager, and only then passed to its
 * panel, directly or by way of the reward display.
 */
#include "audio/SoundManager.h"
#include "core/CDebug.h"
#include "dialogue/UIDialogue.h"
#include "dialogue/panels/UIDialogueCharacter.h"
#include "dialogue/panels/UIDialogueNarative.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/base/Time.h"
#include "platform/dialogue_tree/DialogueTree.h"
#include "platform/tween/Tweens.h"
#include "story/ChapterManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

constexpr float kSpeakerOffset = 96;
constexpr float kSplitSpeakerOffset = 480;
constexpr float kMusicFade = 0.25f;
constexpr float kHintDelay = 5;
constexpr float kRewardPause = 1.5f;

}  // namespace

void UIDialogue::Next() {
    // The phase drops before the tree moves, so a quick second tap can't skip a node.
    // `chapterEnded` and `left` are kept, since a late continuation must not reopen them.
    if (_phase == Phase::line) _phase = Phase::between;
    Service<DialogueTree>().Next();
}

Action UIDialogue::Continuation() {
    return InThisScript([this] { Next(); });
}

void UIDialogue::OnDialogueUpdate(DialogueNodePtr node) {
    if (_phase == Phase::chapterEnded) return;
    CDebug::Log("Dialogue node {}", node->nodeID);
    textContinue->SetActive(true);
    // A route may still be waiting for panels to leave; stopped here, it can't show its older node
    // over this one.
    _routing.Stop();
    _routing = StartRoutine(Route(std::move(node)));
}

// The node is taken by value, because the routine goes on after its caller has returned. Speech
// after speech hides nothing: the two character panels stay and only swap roles.
Routine UIDialogue::Route(DialogueNodePtr node) {
    // A scene action may have sent the panels off without pausing the script.
    if (std::ranges::any_of(Panels(), &UIDialoguePanel::IsHiding)) co_await PanelsSettled();
    if (IsNarration(*node)) {
        if (characterDialogueLeft->isActive || characterDialogueRight->isActive) co_await HidePanels(nullptr);
        ShowNarration(node);
    } else {
        if (dialogueNarative->isActive) {
            dialogueNarative->Hide();
            co_await PanelsSettled();
        }
        ShowSpeech(node);
    }
}

// Looks once a frame, and ends at once when no panel is hiding.
Routine UIDialogue::PanelsSettled() {
    while (std::ranges::any_of(Panels(), &UIDialoguePanel::IsHiding)) co_await NextFrame();
}

void UIDialogue::HideAllCharacter(Action callback) { StartRoutine(HidePanels(std::move(callback))); }

Routine UIDialogue::HidePanels(Action callback) {
    isAnimating = true;
    for (UIDialoguePanel* panel : Panels()) panel->Hide();
    // This wait comes even if no panel was on show, so the callback runs a step later at the
    // earliest.
    co_await Seconds(UIDialoguePanel::kStep);
    co_await PanelsSettled();
    // Cleared before the callback, which may raise it again for a fade of its own, as
    // `HideBackground` does.
    isAnimating = false;
    if (callback) callback();
}

void UIDialogue::ShowNarration(const DialogueNodePtr& node) {
    // A node with this action is answered by the chapter instead of the player. With the comments
    // "he", "she" and the narrator name "she", `commentIndex` becomes 1 and the node is passed
    // without being shown. If no comment matches, it is shown like other narration.
    if (HasAction(*node, DialogueActionType::narratorCheck)) {
        const auto answer = std::ranges::find(node->comments, currentChapter->NarratorName());
        if (answer != node->comments.end()) {
            node->commentIndex = static_cast<int>(answer - node->comments.begin());
            return Next();
        }
    }
    CheckVIDE(*node);
    dialogueNarative->Show(node);
    SlideBackground(0);
    _currentDialoguePanel = dialogueNarative;
}

void UIDialogue::ShowSpeech(const DialogueNodePtr& node) {
    CheckVIDE(*node);
    // Has to come before `_currentDialoguePanel` changes, since it compares this node with the
    // last line shown.
    ChooseSide(*node);
    UIDialogueCharacter* speaker = _isShowDialogueLeft ? characterDialogueLeft : characterDialogueRight;
    UIDialogueCharacter* listener = _isShowDialogueLeft ? characterDialogueRight : characterDialogueLeft;
    speaker->Show(node);
    speaker->SetSpeaking(true);
    listener->SetSpeaking(false);
    // In a split scene both sides are in view, so the listener already shows the picture of the
    // next speaker, if that is someone else.
    if (const DialogueNodePtr following = _isSplitBackground ? Service<DialogueTree>().GetNext() : nullptr) {
        if (!IsNarration(*following) && following->tag != node->tag) listener->ShowPictureOnly(following);
    }
    _currentDialoguePanel = speaker;
    const float offset = _isSplitBackground ? kSplitSpeakerOffset : kSpeakerOffset;
    // The sign follows the side: 96 for a speaker on the left and -96 for one on the right, or 480
    // and -480 in a split scene.
    SlideBackground(_isShowDialogueLeft ? offset : -offset);
}

void UIDialogue::CheckVIDE(const DialogueNode& node) {
    _phase = Phase::line;
    const bool asks = IsOptionType(GetDialogueType(node));
    textContinue->SetText(Localize(asks ? "UIDialogue_Continue_Choose" : "UIDialogue_Continue_Tap"));
    // Each node needs an entry for its `commentIndex`, or `at` throws; a null entry leaves the
    // current music playing.
    if (const AudioClipPtr& music = node.audios.at(node.commentIndex)) {
        G::Sound()->PlayBGM(music, kMusicFade, 0);
    }
}

// A "position" variable decides first, and any value but "left" means right. Without one, the side
// changes when the speaker does, but not straight after narration. The last check overrules both:
// if the opposite panel holds this speaker, the side flips. So when a left speaker is followed by
// narration and then by the right one, the side first stays left, then flips to right.
void UIDialogue::ChooseSide(const DialogueNode& node) {
    const DialogueNode* last = _currentDialoguePanel ? _currentDialoguePanel->dialogueData.get() : nullptr;
    if (const std::string* position = node.Variable("position")) {
        _isShowDialogueLeft = *position == "left";
    } else if (last && last->tag != node.tag && !IsNarration(*last)) {
        _isShowDialogueLeft = !_isShowDialogueLeft;
    }
    // A speaker keeps the side that they have.
    const DialogueNodePtr& opposite =
        (_isShowDialogueLeft ? characterDialogueRight : characterDialogueLeft)->dialogueData;
    if (opposite && opposite->tag == node.tag) _isShowDialogueLeft = !_isShowDialogueLeft;
}

bool UIDialogue::IsTapFor(const UIDialoguePanel* panel) const {
    return _phase == Phase::line && IsInteractive() && panel == _currentDialoguePanel;
}

void UIDialogue::CheckNextDialogueNode() {
    if (!IsTapFor(_currentDialoguePanel)) return;
    ResetHint();
    // The first tap completes a line that is still being written, the second goes on. In other
    // states a tap only resets the hint.
    if (_currentDialoguePanel->panelState == DialoguePanelState::animatingText) {
        _currentDialoguePanel->ShowAllText();
    } else if (_currentDialoguePanel->panelState == DialoguePanelState::idle) {
        Next();
    }
}

void UIDialogue::ResetHint() {
    // The running pulse has to stop first, or it would raise the alpha again.
    sequenceTextContinue.Kill();
    textContinue->SetAlpha(0);
    _timerShowTextContinue = 0;
}

// Time counts only while the hint is active and not yet pulsing. After 5 seconds without a reset
// it loops: 1 second in, 1 out and 2 of rest.
void UIDialogue::OnFrame() {
    if (!textContinue->ActiveSelf() || sequenceTextContinue.IsActive()) return;
    _timerShowTextContinue += Time::Delta();
    if (_timerShowTextContinue < kHintDelay) return;
    sequenceTextContinue = Tweens::Sequence(this)
                               .Append(Tweens::Fade(textContinue, 1, 1))
                               .Append(Tweens::Fade(textContinue, 0, 1))
                               .AppendInterval(2)
                               .SetLoops(Tween::kForever);
}

void UIDialogue::OnEventDialogueOptionChoosed(UIDialoguePanel* panel, int buttonIndex) {
    ResetHint();
    const int number = ChoiceNumber(*panel->dialogueData, buttonIndex);
    const std::string videID = G::UI()->GetVideID(panel->dialogueData->nodeID, number);
    // Number 0 has no choice to settle, and a choice made before isn't charged again; both go
    // straight through.
    if (number == 0 || G::Chapter()->Choosen(videID, number)) return panel->OptionChoosed(buttonIndex, true);

    const ChapterChoice* choice = currentChapter->CurrentSubChapter()->GetChapterChoice(number);
    if (!choice) return AbandonChapter();
    // A refusal has opened the not-enough-currency popup by itself.
    if (!G::Chapter()->ChooseChoice(choice, videID, 1)) return panel->OptionChoosed(buttonIndex, false);
    panel->StopChoiceTimer();
    // An earlier display may still be running, and both would use the same `rewardItem`.
    _rewardDisplay.Stop();
    _rewardDisplay = StartRoutine(CheckReward(choice, buttonIndex));
    if (const Inventory* item = G::Inventory()->GetInventory(choice->InventoryID())) {
        const double quantity = choice->InventoryQty();
        G::Popup()->ShowNotifcationBanner(
            Localize("UIPopupNotificationBanner_GetInventory", quantity, item->Name(), quantity > 1 ? "s" : ""));
    }
}

/// Only a display: the chapter's completion pays.
Routine UIDialogue::CheckReward(const ChapterChoice* choice, int buttonIndex) {
    // Kept now, because the script may move to another panel while the display is still running.
    // `choice` is held by pointer across the waits, so it has to outlive them.
    UIDialoguePanel* panel = _currentDialoguePanel;
    const Action grant = InThisScript([panel, buttonIndex] { panel->OptionChoosed(buttonIndex, true); });
    if (choice->InventoryID() == 0) {
        grant();
    } else {
        // The option is granted when the flight ends, after 0.25 + 0.5 + 1 = 1.75 seconds, as the
        // move runs beside the last scaling. Without an item it is granted at once.
        FlyMood(panel->dialogueData->sprites.at(buttonIndex), grant);
        co_await Seconds(kRewardPause);
        rewardItem->InitWithInventory(choice->InventoryID(), choice->InventoryQty());
        rewardItem->AnimateShowWink();
        co_await Seconds(kRewardPause);
    }
    for (std::size_t i = 0; i < choice->Rewards().size(); ++i) {
        rewardItem->InitWithReward(*choice->Rewards()[i]);
        rewardItem->AnimateShowWink();
        co_await Seconds(kRewardPause);
    }
}

void UIDialogue::FlyMood(SpritePtr picture, Action then) {
    imageCharacterMood->SetSprite(std::move(picture));
    UIAnimation::ActivateAndFadeIn(panelCharacterMood);
    // The last flight left the picture at a panel, so it starts again from the centre.
    panelCharacterMood->Object()->SetLocalPosition({0, 0});
    Tweens::Sequence(this)
        .Append(Tweens::Scale(panelCharacterMood, 2, 0.25f).SetEase(Ease::InOutBounce))
        .AppendInterval(0.5f)
        .Append(Tweens::Scale(panelCharacterMood, 1.25f, 0.75f))
        .Join(Tweens::Move(panelCharacterMood, _currentDialoguePanel->Object()->WorldPosition(), 1))
        .OnComplete([this, then] {
            UIAnimation::FadeOutAndDeactivate(panelCharacterMood, 0.25f);
            then();
        });
}

}  // namespace narvelle
