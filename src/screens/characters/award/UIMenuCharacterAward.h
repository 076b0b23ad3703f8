#pragma once

#include "screens/characters/gallery/CharacterGridPage.h"

namespace narvelle {

/// The award scene's page of the whole cast, or of one episode's.
class UIMenuCharacterAward : public CharacterGridPage {
public:
    enum class SortType { all, episode };
    enum class ButtonAction { nextEpisode, prevEpisode, sort, find, exit };

    void OnBegin() override;

    /// The value is a `ButtonAction`.
    void UI_PressedButton(int value);
    void UpdateGallery();
    void UpdateGallery(const std::vector<Character*>& characters) { ShowTiles(characters); }
    void FindCharacter();

    bool isAnimating = false;

private:
    friend Reflection<UIMenuCharacterAward>;

    void ToggleSortType();
    std::string EpisodeName() const;

    Handle<SceneObject> buttonNextEpisode;
    Handle<SceneObject> buttonPreviousEpisode;
    Handle<Label> textSortBy;
    SortType _sortType = SortType::all;
    int _episodeID = 0;  ///< 0 for the whole cast
};

}  // namespace narvelle
