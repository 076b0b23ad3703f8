#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

/// The settings, a page for each tab.
class UIPanelSetting : public UIPopup {
public:
    void OnCreate() override;
    void Show() override;

    void OnToggleChanged(bool selected);
    void ClickClose() { Hide(); }
    void ClickExit();
    /// Asks before `UI_ButtonResetPressed`.
    void UI_ConfirmReset();
    /// Erases everything that the game keeps on this device, and quits.
    void UI_ButtonResetPressed();

protected:
    void ShowFinish() override;

private:
    friend Reflection<UIPanelSetting>;

    Handle<Image> imageBackground;
    Handle<Button> closeBtn;
    Handle<Button> exitBtn;
    std::vector<Handle<Toggle>> toggles;
    /// In the order of `toggles`.
    std::vector<Handle<SceneObject>> pages;
};

}  // namespace narvelle
