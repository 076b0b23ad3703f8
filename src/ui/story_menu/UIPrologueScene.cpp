/*
 * Picks the screen that follows the prologue.
 */
#include "ui/story_menu/UIPrologueScene.h"

#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIPrologueScene::UI_Exit() {
    UIManager* ui = G::UI();
    // ID 0 means that no story has been started; UIStoryMenu resets it to that.
    if (ui->currentStoryID == 0) return ui->ChangeState(StateMenu::storyMenu);
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    // A missing or locked chapter leads home.
    ui->ChangeState(chapter && chapter->Unlocked() ? StateMenu::playDialogue : StateMenu::home);
}

REFLECT(UIPrologueScene) { METHODS(UI_Exit); }

}  // namespace narvelle
