#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "screens/characters/gallery/ButtonCharacterGallery.h"

namespace narvelle {

/// The base of the pages that show characters as a grid of tiles, each of which opens its character's card.
class CharacterGridPage : public Component {
public:
    void OnCreate() override;
    void OnCharacterPressed(int id);

protected:
    void ShowTiles(const std::vector<Character*>& characters);
    /// Shows that key's text while the grid is empty.
    void NoticeIfEmpty(const std::string& key);

    Handle<Label> textTitle;
    Handle<InputField> inputTextFind;

private:
    friend Reflection<CharacterGridPage>;

    Handle<Label> textNotification;
    Handle<ScrollView> scrollGallery;
    Handle<SceneObject> containerCharacterGallery;
    TemplatePtr prefabButtonCharacter;
    ObjectPool<ButtonCharacterGallery> poolButtonCharacter;
};

}  // namespace narvelle
