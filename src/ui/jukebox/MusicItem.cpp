/*
 * Draws one album's tile and passes presses on it to G::Music(). The tile doesn't highlight
 * itself: the jukebox panel does that through setSelected.
 */
#include "ui/jukebox/MusicItem.h"

#include "audio/MusicManager.h"
#include "core/CDebug.h"
#include "platform/bundles/Resources.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void MusicItem::Init(MusicAlbum* album) {
    _album = album;
    // Resubscribe, since the panel calls Init again on the same tile at later openings and one
    // press should act once.
    _selectButton->OnClick.Resubscribe(this, &MusicItem::Select);
    buyButton->OnClick.Resubscribe(this, &MusicItem::OnClickBuyButton);
    contentImage->SetSprite(Resources::Get<Sprite>("album-001/" + album->ImageName()));
    title->SetText(album->Name());
    desc->SetText(album->Description());
    buyButton->SetActive(!Bought());
    buyPrice->SetText(FormatN(album->Price()));
    currencyIcon->SetSprite(G::UI()->GetSpriteCurrency(album->CurrencyType()));
}

int MusicItem::ID() const { return _album->ID(); }

bool MusicItem::Bought() const { return _album->Bought(); }

void MusicItem::Select() { G::Music()->MoveToAlbum(ID()); }

void MusicItem::OnClickBuyButton() {
    CDebug::Log("OnClickBuyButton: {}", ID());
    // An album that is already owned is not bought again. The outcome is read back through
    // Bought(), so the button stays if the purchase didn't go through.
    if (!Bought()) G::Music()->Buy(_album, false);
    Select();
    buyButton->SetActive(!Bought());
}

REFLECT(MusicItem) { FIELDS(selectedGO, contentImage, title, desc, buyButton, _selectButton, buyPrice, currencyIcon); }

}  // namespace narvelle
