/*
 * Presents a speaker on one side of the stage. Show takes a node, swaps the portrait and its
 * circle, picks the frame and leaves the box and the typing to the base panel. Two images share
 * the portrait, so that a new picture can fade in over the old one. ShowPictureOnly brings in the
 * portrait ahead of the first line, and HideFinish clears both images once the panel has faded
 * out.
 */
#include "dialogue/panels/UIDialogueCharacter.h"

#include "characters/CharacterManager.h"
#include "content/AssetBundleManager.h"
#include "dialogue/UIDialogue.h"
#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

constexpr int kDefaultCircle = 1;
constexpr float kEasterEggTop = -48;
constexpr float kListenerScale = 0.88f;
constexpr float kListenerTextAlpha = 0.45f;

// A fade still running on the image would overwrite the new alpha, so it is killed first.
void SetAlphaNow(Image* image, float alpha) {
    Tweens::KillAll(image);
    image->SetAlpha(alpha);
}

// A failed fetch takes the same path as a null sprite: it logs the name and clears the picture.
void FetchInto(Image* image, std::string_view bundle, const std::string& name) {
    const auto show = image->Guard([image, name](SpritePtr sprite) {
        if (!sprite) Log::Warning("The circle picture {} is missing", name);
        image->SetSprite(sprite);
    });
    G::AssetBundle()->FetchSprite(bundle, name, show, [show] { show(nullptr); });
}

}  // namespace

void UIDialogueCharacter::OnCreate() {
    UIDialoguePanel::OnCreate();
    // The place is stored before the first rise moves the picture, and each later rise starts from
    // it.
    _easterEggHome = imageEasterEgg->Object()->AnchoredPosition();
    imageEasterEgg->SetActive(false);
    imageCharacter->SetAlpha(0);
    imageCharacter2->SetAlpha(0);
    buttonAvatar->OnClick.Subscribe(this, &UIDialogueCharacter::ButtonPressedAvatar);
}

void UIDialogueCharacter::Show(DialogueNodePtr node) {
    SetActive(true);
    // Another tag means another speaker. Reset hides the panel and then calls Show again, this
    // time with isActive false, so the newcomer fades in instead of blending with the last
    // speaker.
    if (isActive && dialogueData->tag != node->tag) return Reset(node);

    SetCurrentDialogue(node);
    textName->SetText(node->tag);
    // This reads isActive before InitDialogueBox sets it: a first showing puts the portrait up at
    // once, a later one cross-fades.
    SetAvatar(*node, isActive);
    const bool thinks = _dialogueType == DialogueType::thinkingBox;
    bubbleContainer->SetActive(thinks);
    panelTextDialogueFrame->SetSprite(G::UI()->GetSkinSprite(thinks ? "frame_dialogue_bubble_a" : "frame_dialog"));
    StartRoutine(InitDialogueBox());
    ShowDialogueText();
}

// It leaves isActive false, so the Show that follows still counts as the first and opens the box
// in full.
void UIDialogueCharacter::ShowPictureOnly(DialogueNodePtr node) {
    if (isActive) return;
    panelTextDialogue->SetAlpha(0);
    SetActive(true);
    textName->SetText(node->tag);
    SetAvatar(*node, false);
    SetCurrentDialogue(std::move(node));
    FadeIn();
}

void UIDialogueCharacter::SetSpeaking(bool isSpeaking) {
    Tweens::Scale(buttonAvatar, isSpeaking ? 1 : kListenerScale, kStep);
    Tweens::Fade(textDialogue, isSpeaking ? 1 : kListenerTextAlpha, kStep);
}

void UIDialogueCharacter::SetAvatar(const DialogueNode& node, bool isUpdate) {
    SetCircle(CircleKey(node, node.commentIndex));
    // A first showing uses imageCharacter; each update then switches to the other image. After a
    // first showing the flag is true, so the next update makes it false and brings in
    // imageCharacter2.
    _isFirstImageActive = !isUpdate || !_isFirstImageActive;
    Image* coming = _isFirstImageActive ? imageCharacter : imageCharacter2;
    Image* going = _isFirstImageActive ? imageCharacter2 : imageCharacter;
    coming->SetSprite(node.sprites.at(node.commentIndex));
    coming->Object()->SetAsLastSibling();
    SetAlphaNow(coming, isUpdate ? 0 : 1);
    SetAlphaNow(going, isUpdate ? 1 : 0);
    if (!isUpdate) return;
    Tweens::Fade(coming, 1, _isFirstImageActive ? 0.15f : 0.25f);
    // The old picture takes longer to go than the new one to come, so the portrait does not vanish
    // between them.
    Tweens::Fade(going, 0, 0.5f);
}

void UIDialogueCharacter::SetCircle(int key) {
    const auto& circles = G::Character()->CharacterCircles();
    // An unknown key falls back to the default circle. If that is missing too, the icon is hidden
    // and the circle's last picture stays.
    const auto found = circles.find(circles.contains(key) ? key : kDefaultCircle);
    const CharacterCircleDB* circle = found == circles.end() ? nullptr : found->second;
    imageCharacterIcon->SetActive(circle && !circle->Icon.empty());
    if (!circle) return Log::Warning("There is no character circle {}", key);
    FetchInto(imageCharacterCircle, "circles_color", circle->Color);
    if (!circle->Icon.empty()) FetchInto(imageCharacterIcon, "circles_icon", circle->Icon);
}

void UIDialogueCharacter::ShowAllText() {
    UIDialoguePanel::ShowAllText();
    if (dialogueData && dialogueData->Variable("easterEgg")) ShowEasterEgg();
}

void UIDialogueCharacter::ShowEasterEgg() {
    // A rise under way is cut short, so that a repeat starts from home and the old completion does
    // not hide the picture midway.
    _easterEggRise.Kill();
    imageEasterEgg->Object()->SetAnchoredPosition(_easterEggHome);
    UIAnimation::ActivateAndFadeIn(imageEasterEgg, kStep);
    _easterEggRise = Tweens::Sequence(this)
                         .Append(Tweens::AnchoredMoveY(imageEasterEgg, kEasterEggTop, 1))
                         .Append(Tweens::Fade(imageEasterEgg, 0, kStep))
                         .OnComplete([this] { imageEasterEgg->SetActive(false); });
}

void UIDialogueCharacter::HideFinish() {
    SetAlphaNow(imageCharacter, 0);
    SetAlphaNow(imageCharacter2, 0);
    _isFirstImageActive = false;
}

void UIDialogueCharacter::OptionChoosed(int value, bool isSuccess) {
    // For value 2 the base sets commentIndex to 2, so Show then uses comments[2] and sprites[2].
    // The node is the same, so SetCurrentDialogue leaves _isOptionShowed true and the options do
    // not open again after that line.
    UIDialoguePanel::OptionChoosed(value, isSuccess);
    if (!isSuccess) return;
    // Showing the node again has the speaker say the chosen option.
    _dialogueType == DialogueType::optionTextNext ? dialogue->Next() : Show(dialogueData);
}

void UIDialogueCharacter::ButtonPressedAvatar() {
    // A portrait put up by ShowPictureOnly does not react yet.
    if (isActive) OnPressedAvatar();
}

REFLECT(UIDialogueCharacter, UIDialoguePanel) {
    FIELDS(buttonAvatar, imageCharacter, imageCharacter2, imageCharacterCircle, imageCharacterIcon, imageEasterEgg);
}

}  // namespace narvelle
