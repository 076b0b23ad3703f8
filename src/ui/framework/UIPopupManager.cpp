/*
 * Makes each shared popup from its template on first use, keeps the handle and shows the same
 * object again later. Notifications and confirmations take another path: they wait in
 * listPopupData until OnLateFrame finds isPopupShow clear, and the popup's hide event clears it
 * for the next one. The other popups open at once and don't look at that queue. Sibling order
 * decides what lies in front, so several methods move an object before they show it.
 */
#include "ui/framework/UIPopupManager.h"

#include "characters/Character.h"
#include "content/StorageProblems.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/NotEnoughCurrency.h"
#include "economy/Price.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "screens/characters/popups/UICharacterCustomize.h"
#include "screens/characters/popups/UICharacterRate.h"
#include "screens/characters/popups/UIPopupCharacterCard.h"
#include "screens/characters/popups/UIPopupUnlockedChar.h"
#include "screens/shop/UIPopupConfirmationBuyItem.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIPopupConfirmation.h"
#include "ui/popups/UIPopupDailyLogin.h"
#include "ui/popups/UIPopupInviteAffiliate.h"
#include "ui/popups/UIPopupNotEnoughCurrency.h"
#include "ui/popups/UIPopupNotificationBanner.h"
#include "ui/results/UIPopupChapterEnded.h"
#include "ui/results/UIPopupChapterResult.h"
#include "ui/rewards/UIPopupLevelUp.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

// The caller's handle is filled in, so the next call finds the popup and leaves the template
// alone. New popups go under canvasUI.
template <class T>
T* UIPopupManager::Made(Handle<T>& popup, const TemplatePtr& prefab) {
    if (!popup) popup = prefab->Instantiate<T>(canvasUI->Object());
    return popup;
}

template <class T>
T* UIPopupManager::InFront(Handle<T>& popup, const TemplatePtr& prefab) {
    G::UI()->RearrangeChildTop(Object(), Made(popup, prefab)->Object());
    return popup;
}

void UIPopupManager::OnCreate() {
    StorageProblems::OnReported().Subscribe(this, &UIPopupManager::TellStorageProblems);
    // Problems may have been reported before this manager existed, and the event won't be raised
    // again for those. Subscribing comes first, so nothing falls between the two.
    TellStorageProblems();
}

void UIPopupManager::TellStorageProblems() {
    for (const auto& message : StorageProblems::TakeMessages()) Notify(LocalizeOr(message.Key, message.Text));
}

void UIPopupManager::Init() {
    // The flag makes a repeated call harmless; a second subscription could open the popup twice
    // for one request.
    if (std::exchange(isInitialized, true)) return;
    NotEnoughCurrency::OnPopupRequested().Subscribe(this, &UIPopupManager::ShowNotEnoughCurrencyPopup);
}

void UIPopupManager::AddPopup(PopupData data) {
    if (data.type == PopupType::None) throw std::invalid_argument("Popup type cannot be none!");
    CDebug::Log("[UIPopupManager] add popup {}", data);
    listPopupData.push_back(std::move(data));
}

void UIPopupManager::Notify(std::string description, Action callback) {
    AddPopup({.type = PopupType::Notification,
              .sDescription = std::move(description),
              .sOptionYES = LocalizeOr("Common_OK", "OK"),
              .callback = std::move(callback)});
}

void UIPopupManager::ShowBuyItemError(CurrencyType type) {
    AddPopup({PopupType::Notification, "Ops", Format("You don't have enough {}.", type), "OK"});
}

void UIPopupManager::OnLateFrame() {
    if (isPopupShow || listPopupData.empty()) return;
    // The entry is moved out before pop_front destroys it, and it is off the queue before it
    // shows, so whatever the popup adds goes behind the entries still waiting.
    const PopupData data = std::move(listPopupData.front());
    listPopupData.pop_front();
    ShowPopup(data);
}

void UIPopupManager::ShowPopup(const PopupData& data) {
    const bool asks = data.type == PopupType::Confirmation;
    // Both kinds use the same class but keep separate instances. This is a reference, so Made
    // below stores the new popup in the right member.
    Handle<UIPopupConfirmation>& popup = asks ? popupConfirmation : popupNotification;
    if (!popup) {
        Made(popup, Resources::Get<Template>(asks ? "Prefabs/UI Popup Confirmation" : "Prefabs/UI Popup Notification"));
        // Subscribed only when the popup is made, since the same object serves each later entry.
        // The next entry is opened by OnLateFrame and not from inside this event, so this popup
        // can finish hiding first.
        popup->OnPopupHideFinish.Subscribe(this, [this] { isPopupShow = false; });
    } else if (!asks) {
        CDebug::Log("notif not null");
    }
    // Set before Show, so OnLateFrame holds back the rest of the queue from here until the hide
    // event.
    isPopupShow = true;
    popup->Show(data);
}

void UIPopupManager::ShowLoading() {
    if (!panelLoading) panelLoading = G::UI()->prefabPanelLoading->Instantiate<CanvasGroup>(canvasBackground->Object());
    // It may still be fading out, which would otherwise go on to deactivate it.
    Tweens::KillAll(panelLoading);
    panelLoading->SetActive(true);
    panelLoading->Object()->SetAsLastSibling();
    UIAnimation::FadeInRelative(panelLoading, [this] { OnShowLoadingFinished.Raise(); });
}

void UIPopupManager::HideLoading() {
    // Does nothing if the overlay was never made, so it can be called without a ShowLoading before
    // it.
    if (panelLoading) UIAnimation::FadeOutAndDeactivate(panelLoading);
}

void UIPopupManager::ShowFloatingMainMenu() {
    // Init runs on each call, also when the menu is already there.
    Made(floatingMainMenu, G::UI()->prefabPanelFloatingMainMenu)->Init();
    // Under every popup, also one that was made before it.
    SetFloatingMainMenuInFront(false);
    floatingMainMenu->Show();
}

void UIPopupManager::SetFloatingMainMenuInFront(bool inFront) {
    // Only the way back is held up by an open panel. With the shop open, a call with false changes
    // nothing, and the menu stays in front until a later call finds the bar's panels closed.
    if (!floatingMainMenu || (!inFront && floatingMainMenu->panelStatus->IsAnyPanelOpen())) return;
    SceneObject* menu = floatingMainMenu->Object();
    inFront ? menu->SetAsLastSibling() : menu->SetSiblingIndex(0);
}

void UIPopupManager::ShowDailyLogin() {
    if (floatingMainMenu) floatingMainMenu->dailyLogin->Show();
}

void UIPopupManager::ShowInviteAffiliatePopup() {
    InFront(popupInviteAffiliate, G::UI()->prefabPopupInviteAffiliate)->Show();
}

void UIPopupManager::ShowCharacterCard(Character* character) {
    InFront(popupCharacterCard, G::UI()->prefabCharacterCard)->Show(character);
}

void UIPopupManager::ShowCharacterRate(Character* character) {
    InFront(popupCharacterRate, G::UI()->prefabCharacterRate);
    // The card is dereferenced here, so ShowCharacterCard must have made it before. The rating
    // popup is reused, so its link to the card is renewed on each opening instead of being added
    // again.
    popupCharacterRate->OnRate.Resubscribe(&*popupCharacterCard, &UIPopupCharacterCard::OnRate);
    popupCharacterRate->Show(character);
}

void UIPopupManager::ShowCharacterCustomize(Character* characterData) {
    InFront(popupCharacterCustomize, G::UI()->prefabCharacterCustomize)->ShowAppearance(characterData);
}

void UIPopupManager::ShowUnlockedChar(const std::vector<Character*>& characters, int chapterId,
                                      const RewardList& rewards, Action onHide) {
    // The popup is kept between calls, so the handler is replaced to run this call's onHide and
    // not an earlier one. An empty onHide is allowed.
    Made(uiPopupUnlockedChar, G::UI()->prefabUnlockedCharPopup)->OnPopupHideFinish.Resubscribe(this, [onHide] {
        if (onHide) onHide();
    });
    uiPopupUnlockedChar->Show(characters, chapterId, rewards);
}

void UIPopupManager::ShowConfirmationBuyItem(GameItem* item, Action callback) {
    InFront(popupConfirmationBuyItem, G::UI()->prefabPopupConfirmationBuyItem)->Show(item, std::move(callback));
}

void UIPopupManager::ShowChapterEnded(Action onContinue) {
    InFront(popupChapterEnded, G::UI()->prefabPopupChapterEnded)->Show(std::move(onContinue));
}

void UIPopupManager::ShowChapterResult(Chapter* chapter, UIDialogue* dialogue) {
    // Made without InFront leaves a popup that already exists at its present place among its
    // siblings.
    Made(popupChapterResult, G::UI()->prefabChapterResult)->ShowReward(chapter, dialogue);
}

void UIPopupManager::ShowLevelUp(int level, Action callBack) {
    Made(popupLevelUp, G::UI()->prefabPopupLevelUp)->OnPopupHideFinish.Resubscribe(this, [this, callBack] {
        // Unsubscribing must come before the callback, which may call ShowLevelUp again for the
        // next level. That call subscribes a new handler on the same popup, and unsubscribing
        // afterwards would remove it, so the second callback would never run.
        popupLevelUp->OnPopupHideFinish.Unsubscribe(this);
        if (callBack) callBack();
    });
    popupLevelUp->Show(level);
}

void UIPopupManager::ShowRewards(const PopupData& pData, const RewardList& listReward) {
    Made(popupReward, G::UI()->prefabPopupReward)->Show(pData, listReward);
}

void UIPopupManager::ShowNotEnoughCurrencyPopup(CurrencyType type) {
    // Also reached through the NotEnoughCurrency event that Init subscribes to, so code that finds
    // the player short need not know this manager.
    InFront(popupNotEnoughCurrency, G::UI()->prefabPopupNotEnoughCurrency)->Show(type);
}

void UIPopupManager::ShowNotifcationBanner(const std::string& text) {
    InFront(popupNotificationBanner, G::UI()->prefabPopupNotificationBanner)->Show(text);
}

G_ACCESSOR(Popup, UIPopupManager);

REFLECT(UIPopupManager) {
    FIELDS(canvasBackground, canvasUI, isPopupShow);
    METHODS(ShowNotEnoughCurrencyPopup, ShowNotifcationBanner, ShowBuyItemError, ShowDailyLogin,
            ShowInviteAffiliatePopup);
}

}  // namespace narvelle
