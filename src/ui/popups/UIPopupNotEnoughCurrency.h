#pragma once

#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

enum class CurrencyType;

/// Says which currency is short, and leads to its page of the shop.
class UIPopupNotEnoughCurrency : public UIPopup {
public:
    using UIPopup::Show;
    void Show(CurrencyType type);
    void OnClickGoToShop();

    Handle<Label> title;
    Handle<Image> currencyIcon;
    Handle<Label> goToShopButtonText;
    Handle<Label> cancelButtonText;

private:
    CurrencyType _type{};
};

}  // namespace narvelle
