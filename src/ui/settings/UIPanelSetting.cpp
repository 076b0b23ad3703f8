/*
 * Runs the settings popup: its background, its tabs and the erasing of saved data. `Show` requests
 * a background for the current story and opens without waiting for it. The toggles choose the
 * visible page, and a reset passes through a confirmation before anything is erased.
 */
#include "ui/settings/UIPanelSetting.h"

#include "content/AssetBundleManager.h"
#include "content/SaveDataManager.h"
#include "core/CDebug.h"
#include "core/Util.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "story/StoryManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {

void UIPanelSetting::OnCreate() {
    UIPopup::OnCreate();
    closeBtn->OnClick.Subscribe(this, &UIPanelSetting::ClickClose);
    exitBtn->OnClick.Subscribe(this, &UIPanelSetting::ClickExit);
    for (Toggle* toggle : toggles) toggle->OnValueChanged.Subscribe(this, &UIPanelSetting::OnToggleChanged);
}

void UIPanelSetting::Show() {
    // At every opening, since the popup outlives a change of story.
    const Story* story = G::Story()->CurrentStory();
    const auto showBackground = [this](SpritePtr sprite) {
        // If no sprite comes, the present background stays.
        if (sprite) imageBackground->SetSprite(std::move(sprite));
    };
    // Story 7 asks for "bg_menu_inventory-7", and no current story asks for "bg_menu_inventory-0".
    G::AssetBundle()->FetchSprite(Format("bg_menu_inventory-{}", story ? story->ID() : 0), Guard(showBackground));
    UIPopup::Show();
}

void UIPanelSetting::ShowFinish() {
    layerOpacity->SetColor(Color::White());
    UIPopup::ShowFinish();
}

void UIPanelSetting::OnToggleChanged(bool selected) {
    if (!selected) return;
    // Runs for the newly selected toggle and sets every page: with the second of three on, only
    // the second page is active. Each toggle needs a page at the same index, or `at` throws.
    for (std::size_t i = 0; i < toggles.size(); ++i) pages.at(i)->SetActive(toggles[i]->IsOn());
}

void UIPanelSetting::ClickExit() { CDebug::Log("EXIT"); }

void UIPanelSetting::UI_ConfirmReset() {
    G::Popup()->AddPopup({.type = PopupType::Confirmation,
                          .sDescription = Localize("PanelSetting_ResetDescription"),
                          .sOptionYES = Localize("PanelSetting_ResetYes"),
                          .sOptionNO = Localize("PanelSetting_ResetNo"),
                          .callback = Guard([this] { UI_ButtonResetPressed(); })});
}

void UIPanelSetting::UI_ButtonResetPressed() {
    // Asked for first: the game can't go on without its save, even if a file refuses to go.
    Application::Quit();
    G::Save()->Reset();
    // Works on the whole persistent data folder, not on single files.
    Util::EmptyFolder(Application::PersistentDataPath());
}

REFLECT(UIPanelSetting, UIPopup) {
    FIELDS(imageBackground, closeBtn, exitBtn, toggles, pages);
    METHODS(UI_ConfirmReset);
}

}  // namespace narvelle
