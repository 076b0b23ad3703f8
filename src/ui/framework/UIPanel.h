#pragma once

#include "platform/base/Enum.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/framework/UILayout.h"

namespace narvelle {

/// Indexes `UIMenu::listUIPanel`.
enum class PanelMenuType { none = -1, main, episode, chapter };
BOOST_DESCRIBE_ENUM(PanelMenuType, none, main, episode, chapter)

/// The overlay panels of which the status bar keeps at most one open.
enum class PanelType { Inventory, GameShop, MusicJuke };
BOOST_DESCRIBE_ENUM(PanelType, Inventory, GameShop, MusicJuke)

/// A panel that fills the home scene and fades in and out. Its controls rest while it fades.
class UIPanel : public UILayout {
public:
    void OnCreate() override;
    void Show() override;
    void Hide() override;
    /// Asks the switcher for another panel.
    void GotoPanel(PanelMenuType value) { OnGotoPanel.Raise(value); }

    /// Whether the chapter panel was opened from the episode panel; one flag for all panels.
    static bool& isFromEpisode();

    Event<> OnShowFinish;
    Event<> OnHideFinish;
    Event<PanelMenuType> OnGotoPanel;

protected:
    Handle<CanvasGroup> layerPanel;

private:
    void FadeTo(float alpha, Action then);
};

}  // namespace narvelle
