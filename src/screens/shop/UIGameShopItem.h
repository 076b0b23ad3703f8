#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class DateTime;
class GameItem;
class GameItemDiscount;

/// One offer of the shop, on the terms that hold now.
class UIGameShopItem : public Component {
public:
    void Init(GameItem* item);
    /// Makes it a picture of the item rather than a button.
    void InitStatic(GameItem* item);
    void UI_PressedBuy();

    Event<GameItem*> OnGameItemPressed;

private:
    friend Reflection<UIGameShopItem>;

    void SetPriceAndQuantity(GameItem* item);
    Routine CountDown(DateTime endTime);

    Handle<Button> buttonItem;
    Handle<Button> buttonPrice;
    Handle<Label> textRibbon;
    Handle<Label> textDuration;
    Handle<Label> textDurationValue;
    Handle<Label> amountLabel;
    Handle<Label> priceLabel;
    Handle<Image> imageItem;
    Handle<Image> imageIconValue;
    Handle<Image> imageIconPrice;
    Handle<Image> imageRibbon;
    GameItem* gameItem = nullptr;
    const GameItemDiscount* _shownDiscount = nullptr;  ///< whose terms the tile shows; null for the item's own
    RoutineHandle _countdown;
};

}  // namespace narvelle
