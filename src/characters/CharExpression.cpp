/*
 * Joins a copied content row with the player's save row to answer for one expression: whether it
 * is new or locked, what it costs and which picture it shows. Its chapter and character are looked
 * up by id at each call, so the answers follow the present state of the game.
 */
#include "characters/CharExpression.h"

#include "characters/CharacterManager.h"
#include "content/AssetBundleManager.h"
#include "core/G.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "story/Episode.h"

namespace narvelle {

CharExpression::CharExpression(ExpressionDB db, ExpressionSave& saveData) : _db(std::move(db)), _saveData(saveData) {
    if (_db.BundleName.empty()) _db.BundleName = _db.AssetName;
}

Character* CharExpression::Character() const { return G::Character()->GetCharacter(CharID()); }

// An expression whose chapter is unknown, or has no episode, is not new.
bool CharExpression::IsNew() const {
    const Chapter* chapter = G::Chapter()->GetChapter(ChapterID());
    const Episode* episode = chapter ? chapter->GetEpisode() : nullptr;
    return episode && episode->LastChapterID() == ChapterID();
}

// An unknown chapter counts as locked. Whether the expression is bought plays no part here.
bool CharExpression::Locked() const {
    const Chapter* chapter = G::Chapter()->GetChapter(ChapterID());
    return !chapter || !chapter->Unlocked();
}

void CharExpression::ApplyPrice(const ExpressionPriceDB& row) {
    SetExpressionType(row.ExpressionType);
    SetCurrencyType(row.CurrencyType);
    SetPrice(row.Price);
}

void CharExpression::Use() {
    if (narvelle::Character* character = Character()) character->SetExpressionID(ID());
}

void CharExpression::FetchSprite(std::function<void(SpritePtr)> onFetchCompleted) {
    const auto deliver = [this, onFetchCompleted = std::move(onFetchCompleted)](SpritePtr sprite) {
        // Held before the callback runs, so that a fetch made from inside it is answered at once.
        // A null picture does not count as held, and the next call asks the bundle manager again.
        _sprite = sprite;
        if (onFetchCompleted) onFetchCompleted(std::move(sprite));
    };
    if (_sprite) return deliver(_sprite);
    G::AssetBundle()->FetchSprite(AssetName(), Guard(deliver));
}

void CharExpression::UnloadSprite() {
    _sprite = nullptr;
    G::AssetBundle()->UnloadBundle(Strings::ToLower(AssetName()), true);
}

std::string CharExpression::ToString() const {
    return Format("CharExpression ###\nExpressionDB : {}\nExpressionSave : {}", _db, _saveData);
}

REFLECT(CharExpression) {
    PROPERTIES(ID, Name, CharID, Character, AppearanceID, AssetName, BundleName, ChapterID, IsNew, Locked,
               ExpressionType, Price, CurrencyType, Bought);
    METHODS(Use, UnloadSprite, ToString);
}

}  // namespace narvelle
