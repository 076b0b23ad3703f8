/*
 * Fills a ranking row from a character and a vote count, and starts its climb animation on
 * request. Init has to come first, as it sets the rank and switches the animator off.
 */
#include "screens/characters/award/ButtonAwardCharacterItem.h"

#include "characters/Character.h"
#include "platform/reflect/Reflect.h"
#include "screens/characters/CharacterPictures.h"

namespace narvelle {

void ButtonAwardCharacterItem::Init(int totalVote, Character* shown) {
    character = shown;
    rank = shown->Rank();
    textName->SetText(shown->Name());
    textTotalVote->SetText(FormatF(totalVote));
    CharacterPictures::ShowExpression(imageCharacter, shown->Expression());
    animator->SetActive(false);

    // Rank 2 with 10 votes gets IconRank-2 and FrameList-2. Rank 2 without votes shows its number
    // in FrameList-4, just as rank 4 does.
    const bool hasMedal = rank <= kLastRankWithMedal && totalVote > 0;
    textRank->SetActive(!hasMedal);
    textRank->SetText(ToText(rank));
    iconRank->SetActive(hasMedal);
    if (hasMedal) iconRank->SetSprite(CharacterPictures::Icon(Format("IconRank-{}", rank)));
    imagePanel->SetSprite(CharacterPictures::Icon(hasMedal ? Format("FrameList-{}", rank) : "FrameList-4"));
}

void ButtonAwardCharacterItem::AnimatingRankUp(int rankUp) {
    textRankUp->SetText(Format("+{}", rankUp));
    // Init left the animator inactive, so it is switched on before it gets the trigger.
    animator->SetActive(true);
    animator->SetTrigger("rankUp");
}

REFLECT(ButtonAwardCharacterItem) {
    FIELDS(textRank, textRankUp, textName, textTotalVote, iconRank, imageCharacter, imagePanel, animator);
    METHODS(UI_ButtonPressed);
}

}  // namespace narvelle
