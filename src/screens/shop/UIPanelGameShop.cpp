/*
 * Shows the shop one page at a time, where a page lists the items that give one type of reward.
 * Show with a type opens the popup, or fades the old page out and then calls itself to bring in
 * the new one. Initialize builds the page, and OnFrame keeps its arrows and key timer current. A
 * pressed tile leads to a purchase, by way of the confirmation popup unless the player has turned
 * that off for the type.
 */
#include "screens/shop/UIPanelGameShop.h"

#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "economy/shop/GameItemManager.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "screens/shop/UIPopupConfirmationBuyItem.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UIPanelGameShop::OnCreate() {
    UIPopup::OnCreate();
    poolGameShopItem.Init("GameShopItem", prefabGameShopItem, content);
}

void UIPanelGameShop::OnBegin() {
    // One round takes four seconds, two to fade out and two to come back.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(imageKeyGlow, 0, 2))
        .Append(Tweens::Fade(imageKeyGlow, 1, 2))
        .SetLoops(Tween::kForever);
    textTimerDesc->SetText(Localize("PanelGameShop_TimerDesc"));
}

// Also when the floating menu takes it away without hiding it.
void UIPanelGameShop::OnHide() {
    if (UIPopupManager* host = G::Popup()) host->SetFloatingMainMenuInFront(false);
    Tweens::KillAll(container);
    // A fade stopped halfway may never reach the step that clears this flag, and Show ignores
    // requests while it is set.
    _isAnimating = false;
    // With None here, the next Show builds its page even if it is the one that was open last.
    currentShopType = RewardType::None;
    isActive = false;
}

void UIPanelGameShop::Show(RewardType shopType) {
    CDebug::Log("show game shop {} current type {} isAnimating {} isActive {}", shopType, currentShopType, _isAnimating,
                isActive);
    // A request that arrives while the page is turning is dropped, not queued.
    if (_isAnimating) return;
    // Over the popup that sent the player here, which is there again once the shop closes. The page asked for may be
    // open under it already.
    G::Popup()->SetFloatingMainMenuInFront(true);
    if (shopType == currentShopType) return;
    if (isActive) {
        _isAnimating = true;
        UIAnimation::FadeOut(container, [this, shopType] {
            _isAnimating = false;
            if (isAnimating) return;  // it was closed meanwhile
            // Lets the call below pass the fade-out branch and go on to open the new page.
            isActive = false;
            Show(shopType);
        });
        return;
    }
    currentShopType = shopType;
    Show();
    Initialize();
}

void UIPanelGameShop::Initialize() {
    const bool sellsKeys = currentShopType == RewardType::Key;
    // The key page is 400 narrower and shifted by 200. If the position marks the centre, the right
    // edge stays at 840 (200 + 640 or 0 + 840) and the room is freed on the left.
    containerGameItem->Object()->SetLocalPosition({sellsKeys ? 200.0f : 0.0f, -116});
    containerGameItem->Object()->SetSize({sellsKeys ? 1280.0f : 1680.0f, 777});
    imageKeyGlow->Object()->Parent()->SetActive(sellsKeys);
    textTitle->SetText(Localize(Format("PanelGameShop_Title_{}", currentShopType)));
    UpdateKeyTimer();

    poolGameShopItem.Refill(G::GameItem()->GetGameItemByValueType(currentShopType),
                            [this](UIGameShopItem* tile, GameItem* item) {
                                tile->OnGameItemPressed.Resubscribe(this, &UIPanelGameShop::OnGameItemPressed);
                                tile->Init(item);
                            });
    containerGameItem->SetHorizontalNormalizedPosition(0);
    UIAnimation::FadeIn(container);
}

void UIPanelGameShop::OnFrame() {
    UpdateArrows();
    _timeUpdate += Time::Delta();
    // Frame times add up to a second between updates; UpdateKeyTimer sets the sum back to 0, also
    // when a new page calls it.
    if (_timeUpdate >= 1) UpdateKeyTimer();
}

void UIPanelGameShop::UpdateKeyTimer() {
    _timeUpdate = 0;
    const Timer& timer = G::Player()->KeyGeneratorTimer();
    timerKeyGO->SetActive(currentShopType == RewardType::Key && timer.State() == TimerState::Started);
    const TimeSpan left = timer.TimeRemaining();
    textTimerKey->SetText(Format("{:d2}:{:d2}:{:d2}", left.Hours(), left.Minutes(), left.Seconds()));
}

// How far the content can move: 2400 wide in a parent of 1680 gives 720. Zero or less means that
// everything fits, and the arrows are hidden.
float UIPanelGameShop::ScrollRange() const { return content->Size().X - content->Parent()->Size().X; }

void UIPanelGameShop::UpdateArrows() {
    leftBtn->SetActive(ScrollRange() > 0);
    rightBtn->SetActive(ScrollRange() > 0);
    const float position = containerGameItem->HorizontalNormalizedPosition();
    // The small margin at both ends absorbs rounding, so an arrow goes off even if the position
    // stops just short of 0 or 1.
    position > 0.001f ? leftBtn->Enable() : leftBtn->Disable();
    position < 0.999f ? rightBtn->Enable() : rightBtn->Disable();
}

void UIPanelGameShop::ScrollBy(int tiles) {
    constexpr float kTileStep = 400;
    const float from = containerGameItem->HorizontalNormalizedPosition();
    // Turns a step in layout units into a share of the range: with a range of 1600, one tile is
    // 0.25, so 0.5 becomes 0.75. The lower bound of 1 prevents a division by zero, and the clamp
    // stops at the ends.
    const float to = std::clamp(from + tiles * kTileStep / std::max(ScrollRange(), 1.0f), 0.0f, 1.0f);
    // A second tap replaces the running scroll and starts from wherever that one had got to.
    Tweens::KillAll(containerGameItem);
    Tweens::Value(containerGameItem, from, to, 0.3f, [this](double position) {
        containerGameItem->SetHorizontalNormalizedPosition(static_cast<float>(position));
    });
}

void UIPanelGameShop::OnGameItemPressed(GameItem* item) {
    // Kept because UI_ConfirmBuy takes no argument and may run much later, from the popup's
    // callback.
    gameItemToBuy = item;
    if (UIPopupConfirmationBuyItem::IsSkippedFor(item)) return UI_ConfirmBuy();
    G::Popup()->ShowConfirmationBuyItem(item, Guard([this] { UI_ConfirmBuy(); }));
}

// A refusal opens the not-enough-currency popup by itself, for the currency that is charged.
void UIPanelGameShop::UI_ConfirmBuy() { G::GameItem()->BuyGameItem(gameItemToBuy->ID()); }

REFLECT(UIPanelGameShop, UIPopup) {
    FIELDS(containerGameItem, content, container, imageKeyGlow, timerKeyGO, textTitle, textTimerDesc, textTimerKey);
    FIELDS(leftBtn, rightBtn, prefabGameShopItem, currentShopType);
    METHODS(ClickLeftBtn, ClickRightBtn);
}

}  // namespace narvelle
