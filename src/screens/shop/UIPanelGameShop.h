#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/ScrollView.h"
#include "screens/shop/UIGameShopItem.h"
#include "ui/framework/UIPopup.h"
#include "ui/widgets/ArrowBtn.h"

namespace narvelle {

enum class RewardType;

/// The shop: one page of offers for each kind of thing that it sells.
class UIPanelGameShop : public UIPopup {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnHide() override;

    using UIPopup::Show;
    /// Opens the shop on that page, or turns to it.
    void Show(RewardType shopType);
    void UI_ConfirmBuy();
    void ClickLeftBtn() { ScrollBy(-1); }
    void ClickRightBtn() { ScrollBy(1); }

    RewardType currentShopType{};  ///< `None` while closed

private:
    friend Reflection<UIPanelGameShop>;

    void Initialize();
    void OnGameItemPressed(GameItem* item);
    void UpdateKeyTimer();
    void UpdateArrows();
    float ScrollRange() const;
    void ScrollBy(int tiles);

    Handle<ScrollView> containerGameItem;
    Handle<SceneObject> content;
    Handle<CanvasGroup> container;
    Handle<Image> imageKeyGlow;
    Handle<SceneObject> timerKeyGO;
    Handle<Label> textTitle;
    Handle<Label> textTimerDesc;
    Handle<Label> textTimerKey;
    Handle<ArrowBtn> leftBtn;
    Handle<ArrowBtn> rightBtn;
    TemplatePtr prefabGameShopItem;

    ObjectPool<UIGameShopItem> poolGameShopItem;
    GameItem* gameItemToBuy = nullptr;
    bool _isAnimating = false;  ///< while the page is being turned
    float _timeUpdate = 0;
};

}  // namespace narvelle
