/*
 * Switches the home scene between its panels by listening to their events. A panel asks for
 * another through OnGotoPanel, which starts the old one's fade-out and records the new one; the
 * old panel's hide event then shows it. OnCreate subscribes to each panel before OnBegin opens the
 * first.
 */
#include "ui/home/UIMenu.h"

#include "audio/AudioManager.h"
#include "content/AssetBundleManager.h"
#include "content/SaveDataManager.h"
#include "core/CDebug.h"
#include "platform/base/DateTime.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"

namespace narvelle {
namespace {

constexpr int kMenuMusic = 0;
constexpr float kMusicFade = 0.25f;
constexpr const char* kDailyLoginKey = "d_s";
constexpr const char* kDailyLoginPattern = "yyyyMMdd";

}  // namespace

void UIMenu::OnCreate() {
    G::Audio()->PlayBGM(kMenuMusic, kMusicFade);
    G::AssetBundle()->FetchSprite(Format("Bg_Menu-{}", G::UI()->currentStoryID), Guard([this](SpritePtr sprite) {
                                      // An empty result leaves the present background as it is.
                                      if (sprite) imageBackground->SetSprite(std::move(sprite));
                                  }));
    for (UIPanel* panel : listUIPanel) {
        panel->OnGotoPanel.Subscribe(this, &UIMenu::OnGotoPanel);
        panel->OnShowFinish.Subscribe(this, &UIMenu::OnPanelShowFinish);
        panel->OnHideFinish.Subscribe(this, &UIMenu::OnPanelHideFinish);
    }
}

void UIMenu::OnBegin() {
    G::UI()->menu = this;
    // All start inactive, so that only the one chosen below is seen.
    for (UIPanel* panel : listUIPanel) panel->SetActive(false);
    // The news can lead to a screen that returns here before any story has been chosen.
    if (G::UI()->currentStoryID == 0) return G::UI()->ChangeState(StateMenu::storyMenu);
    OnGotoPanel(PanelMenuType::main);
    if (UIPanelFloatingMainMenu* floating = G::Popup()->floatingMainMenu) floating->panelStatus->UpdateUI();
}

void UIMenu::OnRemoved() {
    if (AssetBundleManager* bundles = G::AssetBundle()) bundles->UnloadAssetBundle(BundleGroup::kMainMenu);
}

void UIMenu::OnGotoPanel(PanelMenuType value) {
    CDebug::Log("OnGotoPanel {} | current panel {}", value, statePanelMenu);
    // The opening call from OnBegin takes this way when the state is already main: nothing has to
    // fade out first.
    if (value == statePanelMenu) return CurrentPanel()->Show();
    CurrentPanel()->Hide();
    // Hide must be called before this, as CurrentPanel reads the state. From main to episode, main
    // starts its 0.25 s fade, the state becomes episode, and when the fade ends CurrentPanel
    // already gives the episode panel.
    statePanelMenu = value;
    CDebug::Log("hide then show {}", value);
}

void UIMenu::OnPanelHideFinish() {
    CDebug::Log("UIMenu OnPanelHideFinish");
    CurrentPanel()->Show();
}

void UIMenu::OnPanelShowFinish() { CDebug::Log("UIMenu show : [{}] finish", statePanelMenu); }

void UIMenu::WillShowDailyLogin() {
    const DateTime today = DateTime::Now().Date();
    const auto lastShown = DateTime::ParseExact(G::Save()->GetString(kDailyLoginKey), kDailyLoginPattern);
    // A stored day equal to today, or later because the clock was set back, keeps the popup shut.
    // If no day can be read, it counts as not shown yet.
    if (lastShown && today <= *lastShown) return;
    G::Save()->SetString(kDailyLoginKey, today.ToString(kDailyLoginPattern));
    G::Popup()->ShowDailyLogin();
}

REFLECT(UIMenu) { FIELDS(imageBackground, listUIPanel, statePanelMenu); }

}  // namespace narvelle
