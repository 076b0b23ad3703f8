/*
 * Draws one shop item with its own price and amount, or with those of the discount that runs now.
 * While a discount runs, a countdown updates the time left and then builds the tile anew, which
 * picks up whatever terms hold by then. A press is passed on only if the terms on show are still
 * the current ones.
 */
#include "screens/shop/UIGameShopItem.h"

#include "core/AnimationUtil.h"
#include "economy/shop/GameItem.h"
#include "economy/shop/GameItemDiscount.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UIGameShopItem::Init(GameItem* item) {
    gameItem = item;
    buttonPrice->SetActive(true);
    buttonItem->SetInteractable(true);
    SetPriceAndQuantity(item);
    imageIconValue->SetSprite(G::UI()->GetSpriteReward(item->ValueType()));
    imageItem->SetSprite(G::UI()->atlasShopItem->GetSprite(G::UI()->GetFilenameByStory(item->ImageName())));
}

void UIGameShopItem::InitStatic(GameItem* item) {
    Init(item);
    // Init starts a countdown for a discounted item, and at its end that would call Init and turn
    // the picture back into a button.
    _countdown.Stop();
    buttonPrice->SetActive(false);
    buttonItem->SetInteractable(false);
    textDuration->SetActive(false);
    textDurationValue->SetActive(false);
}

void UIGameShopItem::SetPriceAndQuantity(GameItem* item) {
    // The countdown of the former item or discount must not go on writing to a tile that now shows
    // other terms.
    _countdown.Stop();
    const GameItemDiscount* discount = _shownDiscount = item->GetCurrentDiscount();
    imageRibbon->SetActive(discount != nullptr);
    textDuration->SetActive(discount != nullptr);
    textDurationValue->SetActive(discount != nullptr);
    amountLabel->SetText(FormatF(discount ? discount->Value() : item->Value()));
    priceLabel->SetText(FormatF(discount ? discount->Price() : item->Price()));
    imageIconPrice->SetSprite(G::UI()->GetSpriteCurrency(discount ? discount->CurrencyType() : item->CurrencyType()));
    // The ribbon and the duration are hidden by now, so their texts can stay as they are.
    if (!discount) return;
    textRibbon->SetText(discount->Name());
    _countdown = StartRoutine(CountDown(discount->EndTime()));
}

void UIGameShopItem::UI_PressedBuy() {
    // The countdown redraws the tile only once a second, and a player who is not asked pays what the tile says.
    if (gameItem->GetCurrentDiscount() != _shownDiscount) return Init(gameItem);
    OnGameItemPressed.Raise(gameItem);
}

Routine UIGameShopItem::CountDown(DateTime endTime) {
    while (!AnimationUtil::RefreshTimeEnd(textDurationValue, endTime)) co_await RealSeconds(1);
    // At its very last instant the discount still runs.
    co_await NextFrame();
    // Has to stay the last step, since Init stops _countdown, which is this routine.
    Init(gameItem);
}

REFLECT(UIGameShopItem) {
    FIELDS(buttonItem, buttonPrice, textRibbon, textDuration, textDurationValue, amountLabel, priceLabel);
    FIELDS(imageItem, imageIconValue, imageIconPrice, imageRibbon);
    METHODS(UI_PressedBuy);
}

}  // namespace narvelle
