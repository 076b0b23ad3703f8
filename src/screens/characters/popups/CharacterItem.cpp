/*
 * Fills a character's tile and pops it in, in two separate calls: Init leaves the tile ready at
 * scale zero, and AnimateScaleUp grows it when its turn comes.
 */
#include "screens/characters/popups/CharacterItem.h"

#include "characters/Character.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "screens/characters/CharacterPictures.h"

namespace narvelle {

void CharacterItem::Init(const Character* character) {
    CharacterPictures::ShowPortrait(avatar, typeImg, character);
    nameLabel->SetText(character->Name());
    // A reused tile may still be growing from its last use.
    Tweens::KillAll(Object());
    Object()->SetScale({0, 0});
    SetActive(true);
}

void CharacterItem::AnimateScaleUp(Action onFinish) {
    Object()->SetScale({0, 0});
    SetActive(true);
    Tweens::Scale(this, 1.0f, 0.3f).SetEase(Ease::InOutExpo).OnComplete(std::move(onFinish));
}

REFLECT(CharacterItem) { FIELDS(avatar, typeImg, nameLabel); }

}  // namespace narvelle
