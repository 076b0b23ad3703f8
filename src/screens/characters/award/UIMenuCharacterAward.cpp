/*
 * Shows the whole cast or one episode's, with paging between episodes and a search within the
 * current choice. _sortType and _episodeID together hold that choice, and ToggleSortType sets both
 * at once. Each action changes them and then redraws through UpdateGallery, while FindCharacter
 * leaves them alone and only narrows the tiles.
 */
#include "screens/characters/award/UIMenuCharacterAward.h"

#include "characters/CharacterManager.h"
#include "platform/reflect/Reflect.h"
#include "story/EpisodeManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIMenuCharacterAward::OnBegin() { UpdateGallery(); }

void UIMenuCharacterAward::UI_PressedButton(int value) {
    if (isAnimating) return;
    const auto turnTo = [this](const Episode* episode) {
        // Without a neighbouring episode the current one stays, and the page is simply redrawn.
        if (episode) _episodeID = episode->ID();
        UpdateGallery();
    };
    switch (static_cast<ButtonAction>(value)) {
        case ButtonAction::nextEpisode: return turnTo(G::Episode()->GetNextEpisode(_episodeID));
        case ButtonAction::prevEpisode: return turnTo(G::Episode()->GetPreviousEpisode(_episodeID));
        case ButtonAction::sort: return ToggleSortType();
        case ButtonAction::find: return FindCharacter();
        case ButtonAction::exit: return G::UI()->ChangeState(StateMenu::home);
    }
}

void UIMenuCharacterAward::ToggleSortType() {
    inputTextFind->SetText("");
    const Episode* current = G::Episode()->CurrentEpisode();
    // With no current episode the page stays on the whole cast. From an episode, the toggle always
    // goes back to the whole cast and id 0.
    const bool byEpisode = _sortType == SortType::all && current;
    _sortType = byEpisode ? SortType::episode : SortType::all;
    _episodeID = byEpisode ? current->ID() : 0;
    UpdateGallery();
}

// Call this only while sorting by episode: the id is 0 for the whole cast, and the result of the
// lookup is not checked.
std::string UIMenuCharacterAward::EpisodeName() const { return G::Episode()->GetEpisode(_episodeID)->Name(); }

void UIMenuCharacterAward::UpdateGallery() {
    const bool byEpisode = _sortType == SortType::episode;
    textTitle->SetText(byEpisode ? EpisodeName() : Localize("UIMenuCharacterAward_Title"));
    textSortBy->SetText(
        Localize(byEpisode ? "UIMenuCharacterAward_SortBy_All" : "UIMenuCharacterAward_SortBy_Episode"));
    buttonNextEpisode->SetActive(byEpisode && G::Episode()->GetNextEpisode(_episodeID));
    buttonPreviousEpisode->SetActive(byEpisode && G::Episode()->GetPreviousEpisode(_episodeID));
    // The empty text drops an earlier search, so the sort and the tiles cover the full choice.
    G::Character()->FindByEpisode(_episodeID, "");
    G::Character()->Sort();
    UpdateGallery(G::Character()->FilteredCharacters());
    // An episode's cast comes from the game database and the scripts loaded in this run; content may give it none.
    NoticeIfEmpty("UIMenuCharacterAward_NoCast");
}

void UIMenuCharacterAward::FindCharacter() {
    textTitle->SetText(_sortType == SortType::episode
                           ? Format("{} \"{}\"", Localize("UIMenuCharacterAward_SearchIn"), EpisodeName())
                           : Localize("UIMenuCharacterAward_SearchAll"));
    // Tiles keep the order in which the search returns them. The notice has to come second,
    // because showing tiles hides it.
    UpdateGallery(G::Character()->FindByEpisode(_episodeID, inputTextFind->Text()));
    NoticeIfEmpty("UIMenuCharacterAward_NoResult");
}

REFLECT(UIMenuCharacterAward, CharacterGridPage) {
    FIELDS(buttonNextEpisode, buttonPreviousEpisode, textSortBy);
    METHODS(UI_PressedButton);
}

}  // namespace narvelle
