/*
 * Shows a finished chapter's rewards as a total, a list of pooled rows and the collected items.
 * `ShowReward` stores the chapter, clears the old content and opens the popup; `RenderUI` fills it
 * when the opening has finished. Rendering ends by resetting the chapter, so its figures have to
 * be read before that. When the popup has closed, the dialogue that was passed in is left.
 */
#include "ui/results/UIPopupChapterResult.h"

#include "content/LocalizationManager.h"
#include "dialogue/UIDialogue.h"
#include "platform/reflect/Reflect.h"
#include "story/Chapter.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIPopupChapterResult::OnCreate() {
    UIPopup::OnCreate();
    _poolResultItem.Init("Item Result", prefabItemResult, containerItemResult);
    closeBtn->OnClick.Subscribe(this, &UIPopupChapterResult::Hide);
    OnPopupShowFinish.Subscribe(this, &UIPopupChapterResult::RenderUI);
}

void UIPopupChapterResult::ShowReward(Chapter* completed, UIDialogue* player) {
    chapter = completed;
    dialogue = player;
    ResetUI();
    Show();
}

void UIPopupChapterResult::ResetUI() {
    // Gives the rows of the last showing back to the pool before new ones are taken.
    _poolResultItem.DestroyAll();
    containerScrollview->SetAnchoredPosition({0, 0});
    collectedInventoryView->SetActive(false);
    // The fade-in must not show the last chapter's total.
    totalReward->Reset();
    textPanelTitle->SetText(Localize("UIPopupChapterResult_Title"));
    // The total has no title of its own and borrows the panel's.
    totalReward->SetTile(textPanelTitle->Text());
}

void UIPopupChapterResult::RenderUI() {
    totalReward->Set(chapter->CalcTotalExpReward(), chapter->CalcTotalMoneyReward());
    AddRow(Localize("UIPopupChapterResult_FinalizeFreeChapter"),
           chapter->CalcFinishChapterExpReward() + chapter->CalcChoiceExpReward(),
           chapter->CalcFinishChapterMoneyReward() + chapter->CalcChoiceMoneyReward(), "icon_rewards_finish_chapter");
    // No row appears when nobody was unlocked or the chapter pays no experience for it.
    if (const int count = chapter->NumOfCharacterUnlocked(); count != 0 && chapter->UnlockCharacterExpReward) {
        const bool isEnglish = G::Localization()->CurrentLanguage() == G::Localization()->GetLanguageByCode("EN");
        // The plural ending is for English only: 1 passes "", 2 passes "s", and other languages
        // pass "" for both.
        AddRow(Localize("UIPopupChapterResult_UnlockedCharacters", count, count >= 2 && isEnglish ? "s" : ""),
               chapter->CalcUnlockedCharacterExpReward(), chapter->CalcUnlockedCharacterMoneyReward(),
               "icon_rewards_character_unlocked");
    }
    collectedInventoryView->SetActive(true);
    collectedInventoryView->Set(*chapter);
    // Has to stay last, because the total, the rows and the collected items above are all taken
    // from the chapter.
    chapter->Reset();
}

void UIPopupChapterResult::AddRow(std::string title, double xp, double cash, std::string_view icon) {
    RewardView* row = _poolResultItem.GetNewObject();
    row->SetActive(true);
    row->SetTile(std::move(title));
    row->Set(xp, cash);
    row->SetImage(G::UI()->GetSkinSprite(icon));
}

void UIPopupChapterResult::UpdateUI() {
    ResetUI();
    RenderUI();
}

void UIPopupChapterResult::HideFinish() {
    UIPopup::HideFinish();
    if (dialogue) dialogue->ExitDialogue();
}

REFLECT(UIPopupChapterResult, UIPopup) {
    FIELDS(prefabItemResult, totalReward, collectedInventoryView, closeBtn, containerScrollview, containerItemResult,
           textPanelTitle);
}

}  // namespace narvelle
