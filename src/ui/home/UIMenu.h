#pragma once

#include "platform/widgets/Image.h"
#include "ui/framework/UIPanel.h"

namespace narvelle {

/// Shows the home scene's panels, one at a time.
class UIMenu : public Component {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

    void OnGotoPanel(PanelMenuType value);
    /// Opens the daily-login popup, at most once a calendar day.
    static void WillShowDailyLogin();

    PanelMenuType statePanelMenu = PanelMenuType::main;

private:
    friend Reflection<UIMenu>;

    UIPanel* CurrentPanel() const { return listUIPanel.at(static_cast<std::size_t>(statePanelMenu)); }
    void OnPanelHideFinish();
    void OnPanelShowFinish();

    Handle<Image> imageBackground;
    std::vector<Handle<UIPanel>> listUIPanel;  ///< in the order of `PanelMenuType`
};

}  // namespace narvelle
