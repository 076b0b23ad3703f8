#pragma once

#include <functional>

#include "content/records/CharacterRecords.h"
#include "platform/base/Owner.h"
#include "platform/render/Sprite.h"

namespace narvelle {

class Character;

/// One portrait of a character. It is free or bought once, and fetches its picture on demand.
class CharExpression : public Owner {
public:
    CharExpression(ExpressionDB db, ExpressionSave& saveData);

    int ID() const { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    int CharID() const { return _db.CharId; }
    narvelle::Character* Character() const;
    int AppearanceID() const { return _db.AppearanceId; }
    const std::string& AssetName() const { return _db.AssetName; }
    const std::string& BundleName() const { return _db.BundleName; }
    void SetBundleName(std::string name) { _db.BundleName = std::move(name); }

    /// The chapter that introduces the expression.
    int ChapterID() const { return _db.ChapterId; }
    /// That chapter is the one last made current in its episode.
    bool IsNew() const;
    /// That chapter is not unlocked at this moment.
    bool Locked() const;

    narvelle::ExpressionType ExpressionType() const { return _expressionType; }
    void SetExpressionType(narvelle::ExpressionType type) { _expressionType = type; }
    double Price() const { return _db.Price; }
    void SetPrice(double price) { _db.Price = price; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    void SetCurrencyType(narvelle::CurrencyType currency) { _db.CurrencyType = currency; }
    /// Takes the type, the currency and the price of that row.
    void ApplyPrice(const ExpressionPriceDB& row);
    bool Bought() const { return _saveData.Bought; }
    void SetBought(bool bought) { _saveData.Bought = bought; }

    /// Makes this its character's chosen expression.
    void Use();
    /// Answers at once when the picture is held, else possibly in a later frame: guard the callback.
    void FetchSprite(std::function<void(SpritePtr)> onFetchCompleted);
    void UnloadSprite();

    std::string ToString() const;

private:
    /// A copy, since the price and the bundle's name are overwritten.
    ExpressionDB _db;
    ExpressionSave& _saveData;
    narvelle::ExpressionType _expressionType = narvelle::ExpressionType::Default;
    SpritePtr _sprite;
};

}  // namespace narvelle
