/*
 * Lists the current story's episodes as buttons and shows one of them in detail: open, for sale,
 * still locked or not yet available. The opening of the panel and a press on an episode button
 * both go through UpdateEpisodeOverview, which keeps the shown episode in a member and its ID in
 * G::UI()->currentEpisodeID. The labels read the member and the unlock button reads the ID, so the
 * overview has to be updated before either is used.
 */
#include "ui/home/UIPanelEpisodes.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/PictureFetch.h"

namespace narvelle {

void UIPanelEpisodes::OnCreate() {
    UIPanel::OnCreate();
    poolButtonEpisode.Init("ButtonEpisode", prefabButtonEpisode, containerButtonEpisode);
    buttonChapters->OnClick.Subscribe(this, [this] { Leave(PanelMenuType::chapter); });
    buttonClose->OnClick.Subscribe(this, [this] { Leave(PanelMenuType::main); });
    buttonUnlockEpisode->OnClick.Subscribe(this, &UIPanelEpisodes::ButtonPressedUnlock);
}

void UIPanelEpisodes::Show() {
    CDebug::Log("UIPanelEpisode Show");
    UIPanel::Show();
    UpdateUI();
    UpdateLocalization();
}

void UIPanelEpisodes::UpdateUI() {
    // The list comes first, because the overview uses the buttons' IDs as indices into
    // listEpisode.
    UpdateEpisodeList();
    UpdateEpisodeOverview(G::Episode()->GetCurrentEpisode());
}

void UIPanelEpisodes::UpdateLocalization() {
    textUnlockEpisode->SetText(Localize("UIPanelEpisodes_UnlockEpisode"));
    textButtonSeeAllChapters->SetText(Localize(
        episode && episode->IsAvailable() ? "UIPanelEpisodes_ButtonSeeAllChapters" : "Story_Update_ComingSoon"));
    textRequirement->SetText(Localize("UIPanelEpisodes_Requirement", EpisodeManager::kChaptersToUnlockNext));
}

void UIPanelEpisodes::UpdateEpisodeList() {
    listEpisode = G::Story()->GetCurrentStory()->Episodes();
    int index = 0;
    poolButtonEpisode.Refill(listEpisode, [&](ButtonText* button, const Episode*) {
        // IDs count from 0 and labels from 1: index is raised before the label is built, so the
        // first button gets ID 0 and the number 1.
        button->ID = index++;
        button->SetText(Format("{} {}", Localize("UIPanelEpisodes_Episode"), index));
        button->OnEventButtonPressed.Resubscribe(this, &UIPanelEpisodes::OnButtonEpisodePressed);
    });
}

void UIPanelEpisodes::UpdateEpisodeOverview(Episode* shown) {
    episode = shown;
    // Without an episode the previous ID stays, but the unlock button, which reads it, is hidden
    // below.
    if (episode) G::UI()->currentEpisodeID = episode->ID();
    textTitleEpisode->SetText(episode ? episode->Name() : "");
    poolButtonEpisode.Iterate(
        [this](ButtonText* button) {
            button->Object()->Find("selected")->SetActive(listEpisode[button->ID] == episode);
        },
        true);

    const bool available = episode && episode->IsAvailable();
    // Starts from the locked look, to which the exits below add. An unavailable episode keeps a
    // chapters button that can't be pressed and carries the coming-soon text; an available one
    // shows its requirement, its price or, once unlocked, a working chapters button.
    panelLock->SetActive(true);
    buttonChapters->SetActive(!available);
    buttonChapters->SetInteractable(false);
    buttonUnlockEpisode->SetActive(false);
    textRequirement->SetActive(false);
    if (!available) return PictureFetch::Clear(imageEpisodePreview, iconLoading);

    PictureFetch::Begin(imageEpisodePreview, iconLoading, episode->ImageName());
    if (episode->Unlocked()) return UpdateEpisodeUnlocked();
    if (!G::Episode()->Unlockable(episode)) return textRequirement->SetActive(true);
    const Price* price = episode->GetPrice(CurrencyType::Key);
    // Without a price in keys there is nothing to offer, so the lock stays with no button beside
    // it.
    if (!price) return;
    buttonUnlockEpisode->SetActive(true);
    textPrice->SetText(ToText(price->Value()));
    imagePriceCurrency->SetSprite(G::UI()->GetSpriteCurrency(CurrencyType::Key));
}

void UIPanelEpisodes::UpdateEpisodeUnlocked() {
    // Also runs straight after a purchase, so it has to take back the lock and the unlock button
    // itself.
    panelLock->SetActive(false);
    buttonChapters->SetActive(true);
    buttonChapters->SetInteractable(true);
    buttonUnlockEpisode->SetActive(false);
}

void UIPanelEpisodes::OnButtonEpisodePressed(const ButtonText* button) {
    // An ID outside the list makes at() throw instead of reading past the end.
    UpdateEpisodeOverview(listEpisode.at(button->ID));
    UpdateLocalization();
}

void UIPanelEpisodes::ButtonPressedUnlock() {
    if (G::Episode()->UnlockEpisode(G::UI()->currentEpisodeID, CurrencyType::Key, false)) UpdateEpisodeUnlocked();
}

void UIPanelEpisodes::Leave(PanelMenuType target) {
    isFromEpisode() = target == PanelMenuType::chapter;
    GotoPanel(target);
}

REFLECT(UIPanelEpisodes, UIPanel) {
    FIELDS(prefabButtonEpisode, panelLock, iconLoading, containerButtonEpisode, imageEpisodePreview);
    FIELDS(imagePriceCurrency, buttonClose, buttonUnlockEpisode, buttonChapters);
    FIELDS(textTitleEpisode, textPrice, textUnlockEpisode, textButtonSeeAllChapters, textRequirement);
}

}  // namespace narvelle
