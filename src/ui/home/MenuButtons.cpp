/*
 * Registers the parts of the home menu's buttons for their templates, and hides the story button's
 * timer and unlock button where the template has them.
 */
#include "ui/home/MenuButtons.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void ButtonContinueStory::OnBegin() {
    if (timerUnlock) timerUnlock->SetActive(false);
    if (buttonUnlock) buttonUnlock->SetActive(false);
}

REFLECT(ButtonMainMenu) { OPTIONAL_FIELDS(imageIcon, iconNormal, iconPressed, textButton); }

REFLECT(ButtonContinueStory, ButtonMainMenu) {
    OPTIONAL_FIELDS(timerUnlock, imageTimerBar, textTimer, buttonUnlock, textStoryChapter, textPrice);
}

REFLECT(ButtonMenu) { FIELDS(textButton, type); }

}  // namespace narvelle
