#pragma once

#include "platform/widgets/Toggle.h"
#include "screens/shop/UIGameShopItem.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/ButtonText.h"

namespace narvelle {

class GameItemDiscount;

/// Asks before a shop item is bought, until the player turns that off for its kind of item.
class UIPopupConfirmationBuyItem : public UIPopup {
public:
    /// Whether the player wants no confirmation for such items.
    static bool IsSkippedFor(const GameItem* item);

    void OnCreate() override;
    using UIPopup::Show;
    void Show(GameItem* item, Action callback);
    void UI_ToggleConfirm(bool value);

private:
    friend Reflection<UIPopupConfirmationBuyItem>;

    /// What the item costs and gives now, under that question.
    void ShowTerms(const std::string& question);

    Handle<Label> textButtonPriceDuration;
    Handle<Label> textToggleDisablePopup;
    Handle<ButtonText> buttonOK;
    Handle<Label> textDescription;
    Handle<UIGameShopItem> gameShopItem;
    Handle<SceneObject> containerVotingTicket;
    Handle<Image> imageVotingTicket;
    Handle<Image> iconCurrency;
    Handle<Toggle> toggleDisableConfirmation;
    GameItem* _currentGameItem = nullptr;
    const GameItemDiscount* _shownDiscount = nullptr;  ///< whose terms the popup shows; null for the item's own
    Action _callback;
};

}  // namespace narvelle
