/*
 * Draws one chapter as coming soon, locked, or ready to play, and turns a press into either an
 * unlock or a start. Init binds the chapter and sets what stays fixed, while UpdateChapterUI
 * redraws what an unlock changes. Init has to run before the other two are used, since they read
 * the chapter it stores.
 */
#include "ui/home/ButtonChapter.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/PictureFetch.h"

namespace narvelle {

void ButtonChapter::OnCreate() { buttonChapter->OnClick.Subscribe(this, &ButtonChapter::ButtonPressedChapter); }

void ButtonChapter::Init(Chapter* shown) {
    chapter = shown;
    buttonChapter->SetInteractable(chapter->IsAvailable());
    textNumber->SetText(ToText(G::UI()->GetChapterNumber(chapter)));
    iconCompleted->SetActive(G::Chapter()->HasCompleted(chapter));
    if (chapter->IsAvailable()) {
        textTitle->SetText(chapter->Name());
        PictureFetch::Begin(imageChapter, iconLoading, chapter->ImageName());
        textKeyNeeded->SetText(FormatN(chapter->GetUnlockPrice(CurrencyType::Key)));
        UpdateChapterUI();
    } else {
        textTitle->SetText(Localize("Story_Update_ComingSoon"));
        PictureFetch::Clear(imageChapter, iconLoading);
        iconLock->SetActive(true);
        imageIconStatusBig->SetActive(false);
        framePrice->SetActive(false);
    }
}

void ButtonChapter::UpdateChapterUI() {
    const bool unlocked = chapter->Unlocked();
    // A locked chapter that is for sale shows lock, price frame and key count; one not yet for
    // sale shows no frame. Once unlocked, the lock gives way to the play or replay icon, and the
    // key count returns only when the chapter is completed.
    iconLock->SetActive(!unlocked);
    imageIconStatusBig->SetActive(unlocked);
    imageIconStatusBig->SetSprite(
        G::UI()->GetSkinSprite(chapter->Started() ? "button_flat_replay_chapter" : "button_flat_play_chapter"));
    framePrice->SetActive(!unlocked && IsForSale());
    textKeyNeeded->SetActive(!unlocked || chapter->Completed());
}

bool ButtonChapter::IsForSale() const {
    return chapter == G::Chapter()->getActiveChapter() || G::Chapter()->HasCompleted(chapter);
}

void ButtonChapter::ButtonPressedChapter() {
    CDebug::LogError("{}", chapter);
    if (chapter->Unlocked()) {
        G::Chapter()->StartChapter(chapter->ID());
        G::UI()->ChangeState(StateMenu::loadDialogue);
    } else if (IsForSale() && G::Chapter()->UnlockChapter(chapter->ID(), 0, false)) {
        // Reached only if the unlock succeeded. The chapter isn't started here; the next press
        // finds it unlocked and takes the branch above.
        UpdateChapterUI();
    }
}

REFLECT(ButtonChapter) {
    FIELDS(iconLock, iconLoading, iconCompleted, framePrice, imageChapter, imageIconStatusBig, buttonChapter);
    FIELDS(textTitle, textNumber, textKeyNeeded);
}

}  // namespace narvelle
