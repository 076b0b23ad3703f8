#include "ui/status/UIPanelFloatingMainMenu.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "screens/shop/UIPanelGlobalRewards.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/news/UIPanelNews.h"
#include "ui/popups/UIPopupDailyLogin.h"
#include "ui/popups/UITimeTravel.h"
#include "ui/status/UIStatus.h"

namespace narvelle {
namespace {

constexpr float kSlide = 1;

}  // namespace

void UIPanelFloatingMainMenu::Init() {
    UIPopup::Init();
    G::UI()->OnChangeStateFinished.Resubscribe(this, [this](StateMenu state) {
        dailyLogin->Reset();  // or it would cover the award screen that it leads to
        timeTravel->Reset();
        OnChangeState(state);
    });
}

void UIPanelFloatingMainMenu::OnChangeState(StateMenu state) {
    SetActive(true);
    switch (state) {
        case StateMenu::storyMenu:
            Show();
            panelNews->CheckUnreadNewsForFirstTimeOnly();
            break;
        case StateMenu::home: Show(); break;
        case StateMenu::playDialogue: OnChangeStateToDialogue(); break;
        default: Hide();
    }
}

void UIPanelFloatingMainMenu::Show() {
    SetActive(true);
    // The bar takes the current skin and closes its extra menu as it is shown again. What else is open stays as it is,
    // since hiding it would end its routines: the news board that opens on the story menu would stand still.
    mainMenuRT->SetActive(false);
    mainMenuRT->SetActive(true);
    PlaceBar(showMainMenuPos);
    panelGlobalReward->Init();
}

void UIPanelFloatingMainMenu::Hide() { PlaceBar(hideMainMenuPos); }

void UIPanelFloatingMainMenu::PlaceBar(Vec2 position) {
    panelStatus->Reset();
    sequenceAnimation.Kill();
    dialogueButtons->SetActive(false);
    dialogueButtons->SetAnchoredPosition({0, 0});
    mainMenuRT->SetAnchoredPosition(position);
}

void UIPanelFloatingMainMenu::OnChangeStateToDialogue() {
    Hide();
    dialogueButtons->SetActive(true);
    SetShownOnDialogue(false);
}

void UIPanelFloatingMainMenu::OnClickShowHideMenuButton() {
    if (sequenceAnimation.IsActive()) return;
    const bool slidesIn = !isShowMenuOnDialogue;
    if (!slidesIn) panelStatus->HideExtra();
    SetShownOnDialogue(slidesIn);
    sequenceAnimation =
        Tweens::Sequence(this)
            .Append(Tweens::AnchoredMoveY(mainMenuRT, (slidesIn ? showMainMenuPos : hideMainMenuPos).Y, kSlide))
            .Join(Tweens::AnchoredMoveY(dialogueButtons, slidesIn ? -mainMenuRT->Size().Y : 0, kSlide));
}

void UIPanelFloatingMainMenu::SetShownOnDialogue(bool shown) {
    isShowMenuOnDialogue = shown;
    showHideMenuButtonText->SetText(shown ? LocalizeOr("UIPanelFloatingMainMenu_HideMenu", "Hide Menu")
                                          : LocalizeOr("UIPanelFloatingMainMenu_ShowMenu", "Show Menu"));
}

REFLECT(UIPanelFloatingMainMenu, UIPopup) {
    FIELDS(panelStatus, panelNews, panelGlobalReward, dailyLogin, timeTravel);
    FIELDS(mainMenuRT, dialogueButtons, showHideMenuButton, showHideMenuButtonText, showMainMenuPos, hideMainMenuPos);
    METHODS(OnClickShowHideMenuButton, OnChangeState);
}

}  // namespace narvelle
