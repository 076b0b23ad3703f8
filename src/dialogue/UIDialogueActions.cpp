/*
 * Carries out the scene actions that a script calls by name. The ones that take time hand
 * `Continuation()` to a fade as its callback, so the script moves on when the picture is ready;
 * full colour and greyscale switch at once and leave the script where it is. `isAnimating` is
 * raised for the length of a fade and holds off taps. `_isSplitBackground` sets the picture's
 * scale here and the slide towards the speakers when lines are shown, so it has to be settled
 * before `ChangeBackground` runs.
 */
#include "content/AssetBundleManager.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "dialogue/UIDialogue.h"
#include "platform/base/Strings.h"
#include "platform/dialogue_tree/DialogueTree.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "story/ChapterManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

// The background is larger than the screen by as much as it slides towards the speakers.
constexpr float kBackgroundScale = 1.1f;
// The spare picture grows from 0.1 to 0.5 of its size, five times as much, just as the split slide
// of 480 is five times the usual 96.
constexpr float kSplitBackgroundScale = 1.5f;
constexpr float kBackgroundFadeIn = 1.5f;
constexpr float kBackgroundSlide = 0.5f;

}  // namespace

void UIDialogue::UI_BackgroundFullcolor() { imageBackground->SetGrayscale(false); }
void UIDialogue::UI_BackgroundGrayscale() { imageBackground->SetGrayscale(true); }
void UIDialogue::UI_HideAllCharacter() { HideAllCharacter(Continuation()); }
void UIDialogue::UI_HideBackground() { HideBackground(Continuation()); }
void UIDialogue::UI_ChangeBackgroundReset(const std::string& name) { ChangeBackgroundReset(name, Continuation()); }

void UIDialogue::UI_ChangeBackground(const std::string& name) {
    _isSplitBackground = false;
    ChangeBackground(name, Continuation());
}

void UIDialogue::UI_ChangeBackgroundSplit(const std::string& name) {
    _isSplitBackground = true;
    ChangeBackground(name, Continuation());
}

// The split flag can't be set up front, because `HideBackground` clears it;
// `UI_ChangeBackgroundSplit` sets it again once the old picture is gone.
void UIDialogue::UI_ChangeBackgroundSplitReset(const std::string& name) {
    const Action change = InThisScript([this, name] { UI_ChangeBackgroundSplit(name); });
    HideAllCharacter([this, change] { HideBackground(change); });
}

void UIDialogue::ChangeBackgroundReset(const std::string& name, Action then) {
    const Action change = InThisScript([this, name, then] { ChangeBackground(name, then); });
    HideAllCharacter([this, change] { HideBackground(change); });
}

void UIDialogue::ChangeBackground(const std::string& name, Action then) {
    const float scale = _isSplitBackground ? kSplitBackgroundScale : kBackgroundScale;
    SceneObject* stage = imageBackground->Object();
    // The picture on show isn't fetched or faded again, and `then` runs before this method
    // returns. Coming from a split, it keeps the larger scale, which covers the narrower slide
    // too.
    if (imageBackground->Sprite() && Strings::EqualsIgnoreCase(imageBackground->Sprite()->Name(), name)) {
        if (_isSplitBackground) stage->SetScale({scale, scale});  // or the wider slide would bare its edge
        if (then) then();
        return;
    }
    isAnimating = true;
    Tweens::KillAll(stage);
    stage->SetLocalPosition({0, 0});
    // Capturing by value copies `name`, whose reference may be gone when the fetch answers. A
    // missing picture comes here as null: it fades in 0 seconds and still runs `then`, so the
    // script doesn't stall with `isAnimating` set.
    const auto show = Guard([=, this](SpritePtr sprite) {
        if (!sprite) Log::Warning("The background {} is missing", name);
        imageBackground->SetSprite(sprite);
        stage->SetScale({scale, scale});
        UIAnimation::ActivateAndFadeIn(imageBackground, sprite ? kBackgroundFadeIn : 0, [this, then] {
            isAnimating = false;
            if (then) then();
        });
    });
    G::AssetBundle()->FetchSprite(name, show, [show] { show(nullptr); });
}

void UIDialogue::HideBackground(Action then) {
    _isSplitBackground = false;
    isAnimating = true;
    Tweens::KillAll(imageBackground);
    UIAnimation::FadeOutRelative(imageBackground, [this, then] {
        isAnimating = false;
        // Without a sprite, the next `ChangeBackground` can't take its shortcut, so even the same
        // picture fades in anew.
        imageBackground->SetSprite(nullptr);
        if (then) then();
    });
}

void UIDialogue::SlideBackground(float x) {
    Tweens::KillAll(imageBackground->Object());
    Tweens::LocalMoveX(imageBackground, x, kBackgroundSlide);
}

void UIDialogue::UI_BackgroundShake(float duration, Action then) {
    Tweens::PunchPosition(imageBackground, {10, 0}, duration).OnComplete(std::move(then));
}

void UIDialogue::AnimatingFinish(const Action& then) {
    // The flag is cleared before `then` runs, and a second call finds it down and does nothing.
    if (std::exchange(isAnimating, false) && then) then();
}

void UIDialogue::UI_DialogueCheckPointStart(int count) {
    const DialogueNodePtr hub = Service<DialogueTree>().GetNext();
    _IDCheckPoint = hub ? hub->nodeID : DialogueScript::kEnd;
    CDebug::Log("UI_DialogueCheckPointStart {}", _IDCheckPoint);
    // The count comes from the script. A branch belongs to each of the hub's options, the comments after its line, and
    // no more can ever be taken.
    const int options = hub ? static_cast<int>(hub->comments.size()) - 1 : 0;
    // For example, a hub with four comments has three options, so a count of 5 gives three flags.
    listCheckpoint.assign(std::clamp(count, 0, options), false);
}

void UIDialogue::UI_DialogueCheckPointFinish(int index) {
    CDebug::Log("UI_DialogueCheckPointFinish {}", index);
    // Indexes start at 0, and one without a flag throws. With two branches, finishing 0 leaves one
    // open and returns to the hub; finishing 1 clears the list and moves on.
    listCheckpoint.at(index) = true;
    if (std::ranges::count(listCheckpoint, false) > 0) return UI_GotoDialogueNode(_IDCheckPoint);
    listCheckpoint.clear();
    Next();
}

void UIDialogue::UI_GotoDialogueNode(int id) { Service<DialogueTree>().SetNode(id); }

void UIDialogue::UI_CompleteSubChapter() {
    if (IsInteractive()) CompleteSubChapter();
}

void UIDialogue::UI_EndDialogue() {
    CurrentSubChapter = currentChapter->CurrentSubChapter();
    isEndDialogue = true;
    while (!currentChapter->IsEndOfSubChapterForChapterEnded()) {
        // A true result ends the method without the chapter-end offer; otherwise the chapter has
        // to start again before the next pass can complete more.
        if (G::Chapter()->CompleteChapter()) return;
        if (!G::Chapter()->StartChapter(currentChapter)) return AbandonChapter();
    }
    ShowChapterEnded();
}

void UIDialogue::ShowPanelUI() {
    // A fade-out still running from `HidePanelUI` would otherwise switch the panel off after it
    // has been shown.
    Tweens::KillAll(panelUI);
    panelUI->SetActive(true);
    UIAnimation::FadeInRelative(panelUI);
}

void UIDialogue::HidePanelUI() { UIAnimation::FadeOutAndDeactivate(panelUI); }

}  // namespace narvelle
