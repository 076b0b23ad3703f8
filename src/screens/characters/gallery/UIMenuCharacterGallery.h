#pragma once

#include "characters/CharacterComparer.h"
#include "screens/characters/gallery/CharacterGridPage.h"

namespace narvelle {

/// The screen of the characters that the player has unlocked, with a search that follows the typing.
class UIMenuCharacterGallery : public CharacterGridPage {
public:
    void OnCreate() override;
    void OnBegin() override { UpdateGallery(); }

    void UpdateGallery();
    /// Leaves out those that are locked.
    void UpdateGallery(std::vector<Character*> characters);
    void FindCharacter(const std::string& text);
    void ChangedValueSearchBar(const std::string& text) { FindCharacter(text); }
    void ClickShareBtn();
    void ClickedExitButton();

private:
    friend Reflection<UIMenuCharacterGallery>;

    Handle<Image> imageBackground;
    CharacterComparer comparer;
};

}  // namespace narvelle
