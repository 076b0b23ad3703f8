#pragma once

#include <deque>

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "economy/rewards/Reward.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "ui/framework/PopupData.h"

namespace narvelle {

class Canvas;
class CanvasGroup;
class Chapter;
class Character;
class GameItem;
class UICharacterCustomize;
class UICharacterRate;
class UIDialogue;
class UIPanelFloatingMainMenu;
class UIPopupChapterEnded;
class UIPopupChapterResult;
class UIPopupCharacterCard;
class UIPopupConfirmation;
class UIPopupConfirmationBuyItem;
class UIPopupInviteAffiliate;
class UIPopupLevelUp;
class UIPopupNotEnoughCurrency;
class UIPopupNotificationBanner;
class UIPopupReward;
class UIPopupUnlockedChar;
enum class CurrencyType;

/// Hosts the shared popups, which are made on first use and outlive scenes, the queue of notifications and
/// confirmations, and the overlay that covers a change of scene.
class UIPopupManager : public SingletonPrefab<UIPopupManager> {
public:
    void OnCreate() override;
    void OnLateFrame() override;
    /// From now on a purchase that fails for want of currency opens its popup.
    void Init();

    /// Queues a notification or a confirmation; they show one at a time.
    void AddPopup(PopupData data);
    /// Queues a notification with an OK button.
    void Notify(std::string description, Action callback = nullptr);
    void ShowBuyItemError(CurrencyType type);

    void ShowLoading();
    void HideLoading();

    void ShowFloatingMainMenu();
    /// The floating menu lies under every popup, but while its shop is open it stands in front of them, since a popup
    /// that finds the player short leads there. It goes back under them once no panel of its bar is open, so that one
    /// that takes the shop's place is on top too.
    void SetFloatingMainMenuInFront(bool inFront);
    void ShowDailyLogin();
    void ShowInviteAffiliatePopup();
    void ShowCharacterCard(Character* character);
    /// For the card, which gets the rating.
    void ShowCharacterRate(Character* character);
    void ShowCharacterCustomize(Character* characterData);
    void ShowUnlockedChar(const std::vector<Character*>& characters, int chapterId, const RewardList& rewards,
                          Action onHide);

    void ShowConfirmationBuyItem(GameItem* item, Action callback);
    void ShowChapterEnded(Action onContinue);
    void ShowChapterResult(Chapter* chapter, UIDialogue* dialogue);
    /// The callback runs once, when the popup has gone.
    void ShowLevelUp(int level, Action callBack);
    void ShowRewards(const PopupData& pData, const std::vector<std::shared_ptr<Reward>>& listReward);
    void ShowNotEnoughCurrencyPopup(CurrencyType type);
    void ShowNotifcationBanner(const std::string& text);

    Handle<UIPanelFloatingMainMenu> floatingMainMenu;
    Handle<UIPopupInviteAffiliate> popupInviteAffiliate;
    Handle<UIPopupCharacterCard> popupCharacterCard;
    Handle<UICharacterRate> popupCharacterRate;
    Handle<UICharacterCustomize> popupCharacterCustomize;
    Handle<UIPopupUnlockedChar> uiPopupUnlockedChar;
    Handle<UIPopupConfirmationBuyItem> popupConfirmationBuyItem;
    Handle<UIPopupChapterEnded> popupChapterEnded;
    Handle<UIPopupChapterResult> popupChapterResult;
    Handle<UIPopupLevelUp> popupLevelUp;
    Handle<UIPopupReward> popupReward;
    Handle<UIPopupNotEnoughCurrency> popupNotEnoughCurrency;
    Handle<UIPopupNotificationBanner> popupNotificationBanner;

    /// Raised when the overlay covers the screen.
    Event<> OnShowLoadingFinished;
    bool isPopupShow = false;
    bool isInitialized = false;

private:
    friend Reflection<UIPopupManager>;

    /// The popup, made from the template if this is its first use.
    template <class T>
    T* Made(Handle<T>& popup, const TemplatePtr& prefab);
    /// The same, moved in front of the other popups.
    template <class T>
    T* InFront(Handle<T>& popup, const TemplatePtr& prefab);
    void TellStorageProblems();
    void ShowPopup(const PopupData& data);

    Handle<Canvas> canvasBackground;
    Handle<Canvas> canvasUI;
    Handle<CanvasGroup> panelLoading;
    Handle<UIPopupConfirmation> popupConfirmation;
    Handle<UIPopupConfirmation> popupNotification;
    std::deque<PopupData> listPopupData;
};

}  // namespace narvelle
