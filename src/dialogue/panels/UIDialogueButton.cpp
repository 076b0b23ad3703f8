/*
 * Fills one option of a question and reports its presses. Init sets the text first, then looks up
 * the chapter choice behind the option, if it has one, and ShowTerms adds price and item. The
 * index given to Init serves as the position in the node's comments and sprites and as the value
 * handed to the callback.
 */
#include "dialogue/panels/UIDialogueButton.h"

#include "characters/CharacterManager.h"
#include "core/CDebug.h"
#include "dialogue/NodeTraits.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {
constexpr float kIconFade = 0.25f;
}

void UIDialogueButton::OnCreate() { _group = Object()->GetOrAddComponent<CanvasGroup>(); }

void UIDialogueButton::Init(const DialogueNode& node, int index, Callback callback) {
    optionIndex = index;
    ReportPresses(button, callback);
    // The button comes from a pool and may still show the price and item of an earlier option.
    // Both go before the early return below, which would otherwise leave them up.
    imageCurrency->SetActive(false);
    ContainerInventory->SetActive(false);
    textButton->SetText(node.comments.at(index));

    const int number = ChoiceNumber(node, index);
    // Zero means that no chapter choice stands behind the option, so it has no price, item or
    // expression to look up.
    if (number == 0) return;
    const Chapter* chapter = G::Chapter()->GetChapter(G::UI()->currentChapterID);
    SubChapter* subChapter = chapter->CurrentSubChapter();
    ChapterChoice* choice = subChapter->GetChapterChoice(number);
    if (!choice) {
        CDebug::Log("Chapter {} name {}", chapter->ID(), chapter->Name());
        // UIDialoguePanel::ShowOption catches this type of exception and abandons the chapter.
        throw std::runtime_error(Format("ChapterChoice {} not found in SubChapter[{}] of Chapter[{}]", number,
                                        subChapter->ID(), chapter->ID()));
    }
    const SpritePtr& picture = node.sprites.at(index);
    choice->SetAvailableExpression(picture ? G::Character()->GetExpressionByAssetName(picture->Name()) : nullptr);
    choice->UpdateExpressionType();
    ShowTerms(*choice, subChapter->GetVideDialogue(G::UI()->GetVideID(node.nodeID, number), number)->Bought());
}

void UIDialogueButton::ShowTerms(const ChapterChoice& choice, bool isBought) {
    if (choice.Price() > 0 && !isBought) {
        imageCurrency->SetSprite(G::UI()->GetSpriteCurrency(choice.CurrencyType()));
        UIAnimation::ActivateAndFadeIn(imageCurrency, kIconFade);
        textCurrency->SetText(Format("x{:n0}", choice.Price()));
    }
    // An inventory ID below 1 stands for no item and is not looked up.
    if (const Inventory* item =
            choice.InventoryID() >= 1 ? G::Inventory()->GetInventory(choice.InventoryID()) : nullptr) {
        ContainerInventory->SetActive(true);
        imageInventory->SetSprite(G::UI()->atlasInventory->GetSprite(item->ImageName()));
        UIAnimation::FadeIn(imageInventory, kIconFade);
    }
}

void UIDialogueButton::ReportPresses(Button* source, const Callback& callback) {
    // Init runs again whenever the button is reused, so it resubscribes under the same owner. The
    // index is read at the press, not captured here.
    source->OnClick.Resubscribe(this, [this, callback] {
        if (callback) callback(optionIndex);
    });
}

void UIDialogueButton::Show() {
    _group->SetInteractable(false);
    UIAnimation::ActivateAndFadeIn(_group, UIAnimation::DURATION_FADE, [this] { _group->SetInteractable(true); });
}

void UIDialogueButton::Hide() {
    _group->SetInteractable(false);
    UIAnimation::FadeOutAndDeactivate(_group);
}

REFLECT(UIDialogueButton) {
    FIELDS(button, textButton, ContainerInventory, imageInventory, textCurrency, imageCurrency);
}

}  // namespace narvelle
