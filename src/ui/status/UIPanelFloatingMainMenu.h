#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/StateMenu.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class UIPanelGlobalRewards;
class UIPanelNews;
class UIPopupDailyLogin;
class UIStatus;
class UITimeTravel;

/// Carries the status bar, and the panels that open over any screen, from scene to scene. The bar shows on the story
/// menu and at home, can be slid in during a dialogue, and is out of sight elsewhere.
class UIPanelFloatingMainMenu : public UIPopup {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnChangeState(StateMenu state);
    void OnChangeStateToDialogue();
    void OnClickShowHideMenuButton();

    Handle<UIStatus> panelStatus;
    Handle<UIPanelGlobalRewards> panelGlobalReward;
    Handle<UIPanelNews> panelNews;
    Handle<UIPopupDailyLogin> dailyLogin;
    Handle<UITimeTravel> timeTravel;

private:
    friend Reflection<UIPanelFloatingMainMenu>;

    void PlaceBar(Vec2 position);
    void SetShownOnDialogue(bool shown);

    Handle<SceneObject> mainMenuRT;
    /// Holds the two buttons of the dialogue mode, and makes way for the bar.
    Handle<SceneObject> dialogueButtons;
    Handle<Button> showHideMenuButton;
    Handle<Label> showHideMenuButtonText;
    Vec2 showMainMenuPos{-6, -8};
    Vec2 hideMainMenuPos{-6, 300};
    bool isShowMenuOnDialogue = false;
};

}  // namespace narvelle
