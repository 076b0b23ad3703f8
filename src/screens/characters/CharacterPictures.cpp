/*
 * Finds the character screens' sprites by name and puts them on images, at once from the atlas or
 * later from a fetch. ShowPortrait passes its picture on to ShowExpression, which notes the latest
 * request on the image itself and checks each answer against it.
 */
#include "screens/characters/CharacterPictures.h"

#include "characters/Character.h"
#include "content/AssetBundleManager.h"
#include "story/StoryManager.h"
#include "ui/framework/UIManager.h"

namespace narvelle::CharacterPictures {
namespace {

/// Sits beside an image and remembers what was last asked of it.
struct WantedExpression : Component {
    const CharExpression* Expression = nullptr;
};

}  // namespace

SpritePtr Icon(std::string_view name) { return G::UI()->atlasMain->GetSprite(name); }

SpritePtr Ring(const Character* character) { return Icon(Format("circleSteel_{}", character->Type())); }

void ShowExpression(Image* image, CharExpression* expression, Action onArrived) {
    auto* wanted = image->Object()->GetOrAddComponent<WantedExpression>();
    // Stored even when null, so that the answer to an earlier fetch no longer matches and the lock
    // stays.
    wanted->Expression = expression;
    image->SetSprite(Icon("Icon_lock_locked"));
    if (!expression) return;
    expression->FetchSprite(image->Guard([=](SpritePtr sprite) {
        // After requests for A and then B, B is stored, so A's answer is dropped without calling
        // onArrived. A null sprite leaves the lock in place.
        if (wanted->Expression != expression || !sprite) return;
        image->SetSprite(std::move(sprite));
        if (onArrived) onArrived();
    }));
}

void ShowPortrait(Image* picture, Image* ring, const Character* character, Action onArrived) {
    ring->SetSprite(Ring(character));
    ShowExpression(picture, character->Expression(), std::move(onArrived));
}

void ShowBackground(Image* image) {
    const Story* story = G::Story()->CurrentStory();
    G::AssetBundle()->FetchSprite(Format("bg_menu_inventory-{}", story ? story->ID() : 0),
                                  image->Guard([image](SpritePtr sprite) {
                                      image->SetSprite(std::move(sprite));
                                      // The colour turns white only together with the new sprite;
                                      // until then the image keeps the one it had.
                                      image->SetColor(Color::FromBytes(0xFF, 0xFF, 0xFF));
                                  }));
}

}  // namespace narvelle::CharacterPictures
