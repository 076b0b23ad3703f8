/*
 * Declares the tile, which has to be given its album by Init before anything else is asked of it.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class MusicAlbum;

/// An album's tile in the jukebox.
class MusicItem : public Component {
public:
    void Init(MusicAlbum* album);
    void setSelected(bool selected) { selectedGO->SetActive(selected); }
    // Dereferences the album, as Bought does, so neither may be called before Init.
    int ID() const;
    bool Bought() const;

private:
    friend Reflection<MusicItem>;

    void Select();
    void OnClickBuyButton();

    Handle<SceneObject> selectedGO;
    Handle<Image> contentImage;
    Handle<Label> title;
    Handle<Label> desc;
    Handle<Button> buyButton;
    Handle<Button> _selectButton;
    Handle<Label> buyPrice;
    Handle<Image> currencyIcon;
    // Not owned; null until Init.
    MusicAlbum* _album = nullptr;
};

}  // namespace narvelle
