/*
 * Shows the chapter the player can go on with, together with its lock and key price, and leads to
 * the other screens. GoToActiveChapter asks the managers for that chapter and copies the story,
 * episode and chapter IDs into G::UI(), from where the logo is chosen. ShowChapter then draws the
 * result, and the continue button repeats the same step before it starts the dialogue. Outside
 * events are followed between OnShow and OnHide, while the panel's own buttons are connected once
 * in OnCreate.
 */
#include "ui/home/UIPanelMainMenu.h"

#include "content/AssetBundleManager.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/news/NewsManager.h"
#include "ui/news/UIPanelNews.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/widgets/PictureFetch.h"

namespace narvelle {
namespace {

/// Makes the episode's active chapter the current one, for the rules and for the screens. Null when none is left.
const Chapter* GoToActiveChapter() {
    // Has to come before CurrentChapter, so that the chapter read is the one the story has moved
    // on to.
    G::Chapter()->ContinueStory();
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    // An ID is written just when its object exists, so after the last chapter currentChapterID
    // keeps its former value. Use the returned pointer, not the ID, to tell whether a chapter is
    // left.
    if (const Story* story = G::Story()->GetCurrentStory()) G::UI()->currentStoryID = story->ID();
    if (const Episode* episode = G::Episode()->GetCurrentEpisode()) G::UI()->currentEpisodeID = episode->ID();
    if (chapter) G::UI()->currentChapterID = chapter->ID();
    return chapter;
}

const Chapter* LastChapterOfEpisode() {
    const Episode* episode = G::Episode()->GetCurrentEpisode();
    // An episode without chapters gives null, since back() on an empty container is undefined.
    return episode && !episode->Chapters().empty() ? episode->Chapters().back() : nullptr;
}

}  // namespace

void UIPanelMainMenu::OnCreate() {
    UIPanel::OnCreate();
    const auto leadsTo = [this](Button* button, StateMenu state) {
        // The state is captured by value because the handler runs long after this helper has
        // returned.
        button->OnClick.Subscribe(this, [state] { G::UI()->ChangeState(state); });
    };
    leadsTo(buttonStoryBackground, StateMenu::storyBackground);
    leadsTo(buttonCharacterGallery, StateMenu::characterGallery);
    leadsTo(buttonCharacterAward, StateMenu::characterAward);
    leadsTo(buttonExit, StateMenu::storyMenu);
    buttonContinueStory->OnClick.Subscribe(this, &UIPanelMainMenu::ButtonPressedContinueStory);
    buttonChapters->OnClick.Subscribe(this, [this] { GotoPanel(PanelMenuType::chapter); });
    buttonEpisodes->OnClick.Subscribe(this, [this] { GotoPanel(PanelMenuType::episode); });
    buttonInviteFriends->OnClick.Subscribe(this, [] { G::Popup()->ShowInviteAffiliatePopup(); });
    buttonNews->OnClick.Subscribe(this, [] { G::Popup()->floatingMainMenu->panelNews->Show(); });
    // Hidden until UpdateUI has fetched the story's logo, so that no empty image shows in the
    // meantime.
    imageTitle->SetActive(false);
}

void UIPanelMainMenu::OnShow() {
    UIPanel::OnShow();
    // Clears the mark that the episode panel sets when it leads to the chapters, so a later visit
    // to them from here doesn't count as coming from there.
    isFromEpisode() = false;
    G::Chapter()->OnChapterUnlocked.Subscribe(this, &UIPanelMainMenu::OnChapterUnlocked);
    G::News()->OnNewsDisplayed.Subscribe(this, &UIPanelMainMenu::UpdateNewsBadge);
    // The count may have changed while the panel was not subscribed, so the badge is read afresh.
    UpdateNewsBadge();
}

void UIPanelMainMenu::OnHide() {
    UIPanel::OnHide();
    // Mirrors OnShow: a subscription added there needs its counterpart here, or a hidden panel
    // would go on reacting.
    G::Chapter()->OnChapterUnlocked.Unsubscribe(this);
    G::News()->OnNewsDisplayed.Unsubscribe(this);
}

void UIPanelMainMenu::UpdateNewsBadge() { newsNotif->SetUnread(G::News()->TotalUnread()); }

void UIPanelMainMenu::Show() {
    CDebug::Log("UIPanelMainMenu Show");
    UIPanel::Show();
    UpdateUI();
    UpdateLocalization();
}

void UIPanelMainMenu::UpdateUI() {
    const Chapter* active = GoToActiveChapter();
    // With no active chapter left, the episode's last one stands in and is passed as finished,
    // which keeps the lock and the price off it.
    ShowChapter(active ? active : LastChapterOfEpisode(), !active);
    // The name is built from currentStoryID, which GoToActiveChapter has just set; for ID 3 it is
    // Logo_Story_Title-3. The logo arrives later, so the rest of the panel doesn't wait for it.
    G::AssetBundle()->FetchSpriteAsync(Format("Logo_Story_Title-{}", G::UI()->currentStoryID),
                                       Guard([this](SpritePtr sprite) {
                                           imageTitle->SetSprite(std::move(sprite));
                                           imageTitle->SetActive(true);
                                       }));
}

void UIPanelMainMenu::ShowChapter(const Chapter* chapter, bool episodeFinished) {
    const bool available = chapter && chapter->IsAvailable();
    // A finished episode's chapter is not offered for sale, whatever its own unlock state.
    const bool forSale = available && !episodeFinished && !chapter->Unlocked();
    textChapterNumber->SetText(chapter ? ToText(G::UI()->GetChapterNumber(chapter)) : "");
    textChapterTitle->SetText(available ? chapter->Name() : Localize("ButtonStory_ComingSoon"));
    // Three cases come out of these two lines: unavailable or missing gives a lock without a
    // price, for sale gives both, and unlocked or finished gives neither.
    panelLock->SetActive(!available || forSale);
    panelPrice->SetActive(forSale);
    // Has to stay ahead of the lines below, which use the chapter without a null check.
    if (!available) return PictureFetch::Clear(imageContinueStory, iconLoading);
    textKeyNeeded->SetText(ToText(chapter->GetUnlockPrice(CurrencyType::Key)));
    PictureFetch::Begin(imageContinueStory, iconLoading, chapter->ImageName());
}

// The chapter title is not among these texts: its coming-soon wording is set in ShowChapter, so it
// changes with UpdateUI.
void UIPanelMainMenu::UpdateLocalization() {
    textButtonEpisodes->SetText(Localize("UIPanelMainMenu_ButtonEpisodes"));
    textButtonChapters->SetText(Localize("UIPanelMainMenu_ButtonChapters"));
    textButtonNews->SetText(Localize("UIPanelMainMenu_ButtonNews"));
    textButtonFriends->SetText(Localize("UIPanelMainMenu_ButtonFriends"));
    textButtonCharacterGallery->SetText(Localize("UIPanelMainMenu_ButtonCharacterGallery"));
    textButtonTimeline->SetText(Localize("UIPanelMainMenu_ButtonTimeline"));
}

void UIPanelMainMenu::ButtonPressedContinueStory() {
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    // Nothing is left to continue, so the player is sent to choose another episode.
    if (!chapter) return GotoPanel(PanelMenuType::episode);
    if (!chapter->IsAvailable()) return;
    // The purchase is tried only for a locked chapter, and a failed one leaves the player on this
    // panel.
    if (!chapter->Unlocked() && !G::Chapter()->UnlockCurrentChapter(0, false)) return;
    // Writes the IDs again after a possible purchase, so the dialogue is loaded with the current
    // ones.
    GoToActiveChapter();
    G::UI()->ChangeState(StateMenu::loadDialogue);
}

void UIPanelMainMenu::OnChapterUnlocked(const Chapter* chapter) {
    // Other chapters don't appear on this panel, so their unlocking needs no redraw.
    if (chapter == G::Chapter()->CurrentChapter()) UpdateUI();
}

void UIPanelMainMenu::ShowPopupOnDevelopment() {
    G::Popup()->AddPopup({.type = PopupType::Notification,
                          .sDescription = Localize("UIPanelMainMenu_OnDevelopment_Desc"),
                          .sOptionYES = Localize("UIPanelMainMenu_OnDevelopment_Yes")});
}

REFLECT(UIPanelMainMenu, UIPanel) {
    FIELDS(panelLock, panelPrice, iconLoading, newsNotif, imageContinueStory, imageTitle);
    FIELDS(buttonNews, buttonInviteFriends, buttonChapters, buttonEpisodes, buttonContinueStory);
    FIELDS(buttonCharacterGallery, buttonCharacterAward, buttonStoryBackground, buttonExit);
    FIELDS(textChapterTitle, textChapterNumber, textKeyNeeded, textButtonEpisodes, textButtonChapters);
    FIELDS(textButtonNews, textButtonFriends, textButtonCharacterGallery, textButtonTimeline);
    METHODS(ShowPopupOnDevelopment);
}

}  // namespace narvelle
