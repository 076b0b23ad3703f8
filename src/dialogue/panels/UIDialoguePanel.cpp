/*
 * Drives a dialogue panel from opening its box, through typing the line, to offering the options
 * of a question. A derived Show stores the node, opens the panel and calls ShowDialogueText;
 * OnFixedStep then types until ShowAllText ends the line and, for a question, starts ShowOption. A
 * press raises an event, and its outcome comes in through OptionChoosed. panelState decides which
 * of these steps may act, while isActive tells a first showing from an update.
 */
#include "dialogue/panels/UIDialoguePanel.h"

#include "core/CDebug.h"
#include "dialogue/UIDialogue.h"
#include "platform/reflect/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

constexpr int kCharactersPerStep = 3;
constexpr double kButtonInterval = 0.001;

// The result is empty both when the variable is absent and when its text is no number, so callers
// need one check for the two.
template <class T>
std::optional<T> NumberVariable(const DialogueNode& node, std::string_view name) {
    const std::string* text = node.Variable(name);
    return text ? Parse<T>(*text) : std::nullopt;
}

}  // namespace

void UIDialoguePanel::OnCreate() {
    // The height is taken before LayOutBox first resizes the box; it is the least height and the
    // one that CollapseBox restores.
    _restingHeight = panelTextDialogueRect->SizeDelta().Y;
    _poolButtonOptionText.Init("Button Option", prefabButtonOption, containerButtonOption, 2);
    canvasGroup->SetAlpha(0);
    panelTextDialogue->SetAlpha(0);
}

void UIDialoguePanel::OnFrame() {
    markNext->SetActive(panelState == DialoguePanelState::idle && dialogue && dialogue->IsTapFor(this));
}

void UIDialoguePanel::OnFixedStep() {
    if (panelState != DialoguePanelState::animatingText) return;
    // A line of 10 characters shows 3, 6 and 9 of them; the fourth step reaches 12, and
    // ShowAllText completes the line.
    _stringDialogueIndex += kCharactersPerStep;
    UpdateDialogueText(_stringDialogueIndex);
    if (_stringDialogueIndex >= _stringDialogueLength) ShowAllText();
}

void UIDialoguePanel::SetCurrentDialogue(DialogueNodePtr node) {
    // Showing the same node again must keep _isOptionShowed, or a question would offer its options
    // a second time after the choice.
    if (node == dialogueData) return;
    dialogueData = std::move(node);
    _dialogueType = GetDialogueType(*dialogueData);
    _isOptionShowed = false;
}

void UIDialoguePanel::Reset(DialogueNodePtr node) {
    CDebug::Log("UIDialoguePanel Reset");
    // Hide drops its callback when the panel is inactive. The derived Show methods activate the
    // panel before they call Reset, so the node is not lost.
    Hide([this, node] { Show(node); });
}

void UIDialoguePanel::FadeIn() {
    Tweens::KillAll(canvasGroup);
    UIAnimation::FadeInRelative(canvasGroup, kStep);
}

void UIDialoguePanel::Hide(Action callback) {
    if (!ActiveSelf()) return;
    // The opening of the box or the row of options may be half done, and would go on changing a
    // panel that is fading out.
    StopAllRoutines();
    panelState = DialoguePanelState::animatingBox;
    CollapseBox();
    HideAllButton();
    Tweens::KillAll(canvasGroup);
    _hiding = UIAnimation::FadeOutRelative(canvasGroup, kStep, [this, callback] {
        isActive = false;
        panelState = DialoguePanelState::idle;
        HideFinish();
        // What is still fading must not linger into the next showing.
        for (UIDialogueButton* button : _listDialogueButtonActive) button->SetActive(false);
        Tweens::KillAll(panelTextDialogue);
        panelTextDialogue->SetAlpha(0);
        // This comes before the callback because Reset passes one that calls Show, which activates
        // the panel again. In the other order the new node would be hidden at once.
        SetActive(false);
        if (callback) callback();
    });
}

Routine UIDialoguePanel::InitDialogueBox() {
    dialogue->isAnimating = true;
    panelState = DialoguePanelState::animatingBox;
    textDialogue->SetText("");
    // Only a switch between the thinking box and any other type changes the frame; moving between
    // two other types does not.
    const bool changesFrame =
        (_dialogueType == DialogueType::thinkingBox) != (_previousDialogueType == DialogueType::thinkingBox);
    // An open box with the same frame glides to its new height. Otherwise the box collapses, or
    // the whole panel fades in on a first showing, and after one step the box takes its height at
    // once.
    if (isActive && !changesFrame) {
        LayOutBox(kStep);
    } else {
        std::exchange(isActive, true) ? CollapseBox() : FadeIn();
        co_await Seconds(kStep);
        LayOutBox(0);
    }
    _previousDialogueType = _dialogueType;
    co_await Seconds(kStep);
    dialogue->isAnimating = false;
}

void UIDialoguePanel::LayOutBox(float duration) {
    // The whole line is set with no character visible, so that its full height can be measured
    // before the typing starts.
    UpdateDialogueText(0);
    const float margin = std::abs(textDialogue->Object()->AnchoredPosition().Y);
    // With a margin of 20 and a resting height of 120, a text 100 high makes the box 140; a text
    // 60 high needs 100, and the box stays at 120.
    const float height = std::max(_restingHeight, 2 * margin + textDialogue->PreferredHeight());
    Tweens::KillAll(panelTextDialogue);
    UIAnimation::FadeInRelative(panelTextDialogue);
    Tweens::Resize(panelTextDialogueRect, {panelTextDialogueRect->SizeDelta().X, height}, duration);
}

void UIDialoguePanel::CollapseBox() {
    textDialogue->SetText("");
    Tweens::KillAll(panelTextDialogue);
    UIAnimation::FadeOutRelative(panelTextDialogue);
    // A resize still under way would override the resting height set next.
    Tweens::KillAll(panelTextDialogueRect);
    panelTextDialogueRect->SetSizeDelta({panelTextDialogueRect->SizeDelta().X, _restingHeight});
}

void UIDialoguePanel::ShowDialogueText() {
    // The typing waits one step for the box. The index and the length are set before the state,
    // because OnFixedStep starts to use them as soon as it sees animatingText.
    After(kStep, [this] {
        UpdateDialogueText(0);
        _stringDialogueIndex = 0;
        _stringDialogueLength = static_cast<int>(RichText::Length(LineLabel()->Text()));
        panelState = DialoguePanelState::animatingText;
    });
}

void UIDialoguePanel::UpdateDialogueText(int visibleCharacters) {
    LineLabel()->SetText(dialogueData->comments.at(dialogueData->commentIndex));
    LineLabel()->SetVisibleCharacters(visibleCharacters);
}

void UIDialoguePanel::ShowAllText() {
    // Outside the typing this does nothing, so a call during the opening or while options are up
    // cannot skip ahead.
    if (panelState != DialoguePanelState::animatingText) return;
    UpdateDialogueText(Label::kAllCharacters);
    panelState = DialoguePanelState::idle;
    if (IsOptionType(_dialogueType) && !_isOptionShowed) StartRoutine(ShowOption());
}

UIDialogueButton* UIDialoguePanel::TakeButton(int /*index*/) { return _poolButtonOptionText.GetNewObject(); }

Routine UIDialoguePanel::ShowOption() {
    dialogue->isAnimating = true;
    panelState = DialoguePanelState::showOption;
    _isOptionSelected = false;
    _isOptionShowed = true;
    for (UIDialogueButton* button : std::exchange(_listDialogueButtonActive, {})) button->SetActive(false);

    // Entry 0 gets no button, so four comments give options 1 to 3.
    for (int index = 1; index < std::ssize(dialogueData->comments); ++index) {
        UIDialogueButton* button = TakeButton(index);
        // A derived panel may withhold an option; the others keep their own index.
        if (!button) continue;
        try {
            button->Init(*dialogueData, index, [this](int value) { OnPressedOption(value); });
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            dialogue->AbandonChapter();
            co_return;
        }
        button->Show();
        _listDialogueButtonActive.push_back(button);
        co_await Seconds(kButtonInterval);
    }
    dialogue->isAnimating = false;
    if (_listDialogueButtonActive.empty()) {
        panelState = DialoguePanelState::idle;  // with nothing to pick, a tap leads on
    } else if (_dialogueType != DialogueType::optionImage) {
        // Picture questions run without a time limit, even if the node names a timer.
        StartChoiceTimer();
    }
}

void UIDialoguePanel::StartChoiceTimer() {
    const auto seconds = NumberVariable<float>(*dialogueData, "timer");
    if (!seconds) return;
    choiceTimer->CountDown(*seconds, [this] {
        const auto option = NumberVariable<int>(*dialogueData, "defaultChoice");
        // With three comments, 0 to 2 are accepted. With a default that is missing or out of
        // range, the time runs out without a choice and the options stay open.
        if (option && *option >= 0 && *option < std::ssize(dialogueData->comments)) OnPressedOption(*option);
    });
}

void UIDialoguePanel::OnPressedOption(int value) {
    // The first press or timeout wins; more are ignored until OptionChoosed reports the outcome.
    if (!std::exchange(_isOptionSelected, true)) OnEventDialogueOptionChoosed.Raise(this, value);
}

void UIDialoguePanel::OptionChoosed(int value, bool isSuccess) {
    CDebug::Log("OptionChoosed {} {}", value, isSuccess);
    // A refused option clears the flag, so the player can pick again from the buttons that are
    // still up.
    _isOptionSelected = isSuccess;
    if (!isSuccess) return;
    panelState = DialoguePanelState::idle;
    // The choice is stored in the node itself, and UpdateDialogueText shows that comment from now
    // on.
    dialogueData->commentIndex = value;
    HideAllButton();
}

void UIDialoguePanel::HideAllButton() {
    StopChoiceTimer();
    // The list keeps the fading buttons, so that Hide or the next ShowOption can switch off those
    // not yet gone.
    for (UIDialogueButton* button : _listDialogueButtonActive) button->Hide();
}

REFLECT(UIDialoguePanel) {
    FIELDS(prefabButtonOption, containerButtonOption, canvasGroup, panelTextDialogue, panelTextDialogueRect,
           panelTextDialogueFrame, markNext, textName, textDialogue, choiceTimer);
    OPTIONAL_FIELDS(bubbleContainer);
}

}  // namespace narvelle
