#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {
class CharExpression;
class Character;
}  // namespace narvelle

/// The pictures that the character screens have in common.
namespace narvelle::CharacterPictures {

/// From the game-wide atlas.
SpritePtr Icon(std::string_view name);
/// The ring of the character's type.
SpritePtr Ring(const Character* character);

/// Shows the lock until the expression's picture is there, and for good when it is null. Of several requests for one
/// image only the last is answered, so a reused tile never gets its earlier character's picture.
void ShowExpression(Image* image, CharExpression* expression, Action onArrived = nullptr);
/// The character's chosen expression in its ring.
void ShowPortrait(Image* picture, Image* ring, const Character* character, Action onArrived = nullptr);
/// The current story's background for menus.
void ShowBackground(Image* image);

}  // namespace narvelle::CharacterPictures
