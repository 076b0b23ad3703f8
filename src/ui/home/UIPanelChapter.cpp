/*
 * Fills the chapter panel from the episode selected in UIManager, using pooled buttons for all
 * chapters but the last and a separate bonus button for that one. Each Show rebuilds the list,
 * while the key count can also change between openings once Initialize has subscribed.
 */
#include "ui/home/UIPanelChapter.h"

#include <span>
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "screens/inventory/UIPanelInventory.h"
#include "story/EpisodeManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"

namespace narvelle {

void UIPanelChapter::OnCreate() {
    UIPanel::OnCreate();
    poolButtonChapter.Init("ButtonChapter", prefabButtonChapter, containerChapter, 6);
    buttonChapterBonus = prefabButtonChapterBonus->Instantiate<ButtonChapter>(containerChapter);
    buttonChapterBonus->Object()->SetName("ButtonChapterBonus");
    buttonClose->OnClick.Subscribe(
        this, [this] { GotoPanel(isFromEpisode() ? PanelMenuType::episode : PanelMenuType::main); });
    buttonPlatinumKey->OnClick.Subscribe(this, [] {
        G::Popup()->floatingMainMenu->panelStatus->panelInventory->OpenInventoryTo(PanelInventoryType::PlatinumKey);
    });
}

void UIPanelChapter::Initialize() {
    G::Player()->OnAfterPlatinumKeyAdded.Resubscribe(this, &UIPanelChapter::UpdatePlatinumKeys);
}

void UIPanelChapter::Show() {
    UIPanel::Show();
    UpdateUI();
}

void UIPanelChapter::UpdateUI() {
    const Episode* episode = G::Episode()->GetEpisode(G::UI()->currentEpisodeID);
    textTitleEpisode->SetText(episode ? episode->Name() : "");
    UpdatePlatinumKeys();
    // Cleared before the early return, so an episode without chapters doesn't keep the buttons of
    // the one before.
    poolButtonChapter.KillAll();
    buttonChapterBonus->SetActive(episode && !episode->Chapters().empty());
    if (!buttonChapterBonus->ActiveSelf()) return;

    const std::span chapters(episode->Chapters());
    // With five chapters the pool shows the first four and the bonus button the fifth; with one,
    // the pool stays empty. The return above rules out an empty list, for which size() - 1 would
    // wrap round.
    poolButtonChapter.Refill(chapters.first(chapters.size() - 1), std::mem_fn(&ButtonChapter::Init));
    // Refilling can place pooled buttons after the bonus button in their common container, so it
    // is moved to the end again.
    buttonChapterBonus->Object()->SetAsLastSibling();
    buttonChapterBonus->Init(chapters.back());
}

void UIPanelChapter::UpdatePlatinumKeys() { textPlatinumKeyAmount->SetText(ToText(G::Player()->PlatinumKey())); }

REFLECT(UIPanelChapter, UIPanel) {
    FIELDS(containerChapter, prefabButtonChapter, prefabButtonChapterBonus, buttonClose, buttonPlatinumKey);
    FIELDS(textTitleEpisode, textPlatinumKeyAmount);
}

}  // namespace narvelle
