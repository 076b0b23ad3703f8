/*
 * Runs the award screen's clock, its moves between the list, the vote page and the ticket shop,
 * and the purchase of tickets. ChangeState and the shop's close button set isAnimating, fade one
 * panel out, swap the active panels in that fade's callback and fade the next one in, whose
 * callback clears the flag. The shop opens from the vote page and leaves _state as it was, so
 * closing it does not go through ChangeState. RefreshShopVoteTicket keeps the discounts it has
 * drawn, and a press on an offer compares them with the current ones before anything is bought.
 */
#include "screens/characters/award/UICharacterAward.h"

#include "characters/VotingManager.h"
#include "core/time/ODateTime.h"
#include "economy/shop/GameItemManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "screens/characters/CharacterPictures.h"
#include "screens/characters/award/UIMenuCharacterAward.h"
#include "screens/shop/UIPopupConfirmationBuyItem.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

/// The one at an index sells the ticket kind whose id is one more.
std::vector<GameItem*> TicketItems() { return G::GameItem()->GetGameItemByValueType(RewardType::VotingTicket); }

}  // namespace

void UICharacterAward::OnBegin() {
    CharacterPictures::ShowBackground(imageBackground);
    textFind->SetText(Localize("UICharacterAward_Find"));
    inputTextFind->SetPlaceholder(Localize("UIMenuCharacterGallery_SearchHint"));
    textTotalVoteLabel->SetText(Localize("UICharacterAward_TotalVoteLabel"));
    textButtonVote->SetText(Localize("UICharacterAward_ButtonVote"));
    SetSortType(UISortType::rank);
    if (UIPanelFloatingMainMenu* menu = G::Popup()->floatingMainMenu) menu->Hide();

    _poolButtonAwardCharacterItem.Init("ButtonAwardCharacterItem", prefabAwardCharacterItem,
                                       containerAwardCharacterItem);
    _poolButtonAwardCategory.Init("Button Award Category", prefabAwardCategory, containerAwardCategory);
    _poolButtonAwardCategory.Refill(G::Voting()->Votes(), [this](ButtonAwardCategory* tab, Vote* vote) {
        tab->Init(vote, nullptr);
        tab->OnAwardCategorySelected.Subscribe(this, &UICharacterAward::OnAwardCategorySelected);
    });
    // Init left the tab inactive, so this press raises its event and the first category is chosen
    // as if by the player. It has to follow the subscription above.
    if (const auto& tabs = _poolButtonAwardCategory.GetList(); !tabs.empty()) tabs.front()->UI_ButtonPressed();
}

void UICharacterAward::OnFrame() {
    const VotingPeriode* periode = G::Voting()->CurrentVotingPeriode();
    if (!periode) return;
    // Stays at zero once the period is over, instead of counting into negative times.
    const TimeSpan left = std::max(periode->EndTime() - ODateTime::Now(), TimeSpan());
    textDay->SetText(Format("{:d2}", left.Days()));
    textHour->SetText(Format("{:d2}", left.Hours()));
    textMinute->SetText(Format("{:d2}", left.Minutes()));
}

void UICharacterAward::UI_PressedExit() {
    if (!isAnimating) G::UI()->ChangeState(StateMenu::home);
}

void UICharacterAward::UI_PressedCast(bool show) {
    // The panels are swapped at once without a fade, so the flag is tested but not set.
    if (isAnimating) return;
    menuCast->SetActive(show);
    panelVoteList->SetActive(!show);
}

void UICharacterAward::ChangeState(UICharacterAwardState state) {
    // Tests and takes the flag in one step: a second request during a change is dropped. Each path
    // below has to end in a callback that clears the flag, or the buttons stay dead.
    if (std::exchange(isAnimating, true)) return;
    if (state == UICharacterAwardState::BuyVotingTicket) {
        // Drawn before the fade, so that the offers have their current terms when the page
        // appears.
        RefreshShopVoteTicket();
        return SwapPages(panelSetVote, panelShopVoteTicket);
    }
    _state = state;
    _state == UICharacterAwardState::SetVote ? OpenVotePage() : OpenList();
}

void UICharacterAward::OpenVotePage() {
    RefreshMenuSetVote();
    Tweens::Fade(buttonBack, 0, UIAnimation::DURATION_FADE);
    UIAnimation::FadeOut(panelVoteList, [this] {
        panelVoteList->SetActive(false);
        // Has to come before floatingMainMenu is used, which may be null until then, as the test
        // in OnBegin allows.
        G::Popup()->ShowFloatingMainMenu();
        UIStatus* status = G::Popup()->floatingMainMenu->panelStatus;
        status->UpdateUI();
        UIAnimation::FadeIn(status->canvasGroup);

        // OpenList switches the options off along with the page, so they are brought back here.
        panelSetVoteOptions->SetActive(true);
        panelSetVoteOptions->SetAlpha(1);
        panelSetVote->SetActive(true);
        UIAnimation::FadeIn(panelSetVote, [this] {
            // The buttons work from here on, while the speech bubble is still fading in.
            isAnimating = false;
            UIAnimation::FadeIn(containerBubbleSpeech);
        });
    });
}

void UICharacterAward::OpenList() {
    UIPanelFloatingMainMenu* menu = G::Popup()->floatingMainMenu;
    // Runs beside the fade of the vote page below; only that one's chain of callbacks clears
    // isAnimating.
    UIAnimation::FadeOut(menu->panelStatus->canvasGroup, [menu] {
        menu->Hide();
        // The other screens show the bar without fading it in.
        menu->panelStatus->canvasGroup->SetAlpha(1);
    });
    UIAnimation::FadeOut(panelSetVote, [this] {
        for (CanvasGroup* page : {panelSetVote, panelSetVoteOptions, panelSetVoteResult}) page->SetActive(false);
        // The flag is cleared as it is read, so a change of rank is played once and the next
        // return shows the ordinary list.
        std::exchange(_isRankChanged, false) ? UpdateVoteListAfterResult() : UpdateCharacterList();
        panelVoteList->SetActive(true);
        Tweens::Fade(buttonBack, 1, UIAnimation::DURATION_FADE);
        UIAnimation::FadeIn(panelVoteList, [this] { isAnimating = false; });
    });
}

// The caller has to set isAnimating first; it is cleared here when `to` has faded in. `from` stays
// active until its own fade is over, so that the fade can be seen.
void UICharacterAward::SwapPages(CanvasGroup* from, CanvasGroup* to) {
    UIAnimation::FadeOut(from, [this, from, to] {
        from->SetActive(false);
        to->SetActive(true);
        UIAnimation::FadeIn(to, [this] { isAnimating = false; });
    });
}

SpritePtr UICharacterAward::TicketSprite(std::size_t index) {
    const std::vector<GameItem*> items = TicketItems();
    SpritePtr sprite;
    if (index < items.size()) {
        sprite = G::UI()->atlasShopItem->GetSprite(G::UI()->GetFilenameByStory(items[index]->ImageName()));
    }
    // Serves both an index past the last item and a picture that the atlas does not have.
    return sprite ? sprite : CharacterPictures::Icon("icon_ticket");
}

void UICharacterAward::RefreshShopVoteTicket() {
    const std::vector<GameItem*> items = TicketItems();
    // One entry for each slot, so that a pressed slot's index fits; slots that are not on sale
    // keep null.
    _shownTicketDiscounts.assign(arraySpriteShopVoteTicket.size(), nullptr);
    for (std::size_t i = 0; i < arraySpriteShopVoteTicket.size(); ++i) {
        const VotingTicket* ticket = G::Voting()->GetVotingTicket(static_cast<int>(i) + 1);
        // The second slot, index 1, needs both ticket kind 2 and a second item. If either is
        // missing, the slot's parent object is hidden and its labels are left as they were.
        const bool onSale = ticket && i < items.size();
        arraySpriteShopVoteTicket[i]->Object()->Parent()->SetActive(onSale);
        if (!onSale) continue;
        // The price is worked out from the stored discount, so what is shown and what a press
        // later compares are the same terms.
        _shownTicketDiscounts[i] = items[i]->GetCurrentDiscount();
        const Price price = items[i]->PriceUnder(_shownTicketDiscounts[i]);
        arrayTextShopVoteTicketName[i]->SetText(items[i]->Name());
        arrayTextShopVoteTicketPrice[i]->SetText(FormatN(price.Value()));
        arraySpriteShopVoteTicketCurrency[i]->SetSprite(G::UI()->GetSpriteCurrency(price.CurrencyType()));
        arrayTextShopVoteTicketRemaining[i]->SetText(FormatN(ticket->NumOfTicket()));
        arraySpriteShopVoteTicket[i]->SetSprite(TicketSprite(i));
    }
}

void UICharacterAward::UI_PressedBuyVoteTicket(int index) {
    if (isAnimating) return;
    // Kept in a member because the confirmation may come later, when the index is gone. An index
    // beyond the items makes `at` throw.
    _currentGameItem = TicketItems().at(index);
    // Unlike the shop's offers, these are not redrawn when a discount begins or ends; a press shows the new terms
    // first.
    if (_currentGameItem->GetCurrentDiscount() != _shownTicketDiscounts.at(index)) return RefreshShopVoteTicket();
    // Goes straight to the purchase, by the same method that the popup's confirmation calls.
    if (UIPopupConfirmationBuyItem::IsSkippedFor(_currentGameItem)) return UI_ConfirmBuyVoteTicket();
    G::Popup()->ShowConfirmationBuyItem(_currentGameItem, Guard([this] { UI_ConfirmBuyVoteTicket(); }));
}

// A refusal opens the not-enough-currency popup by itself, for the currency that is charged.
void UICharacterAward::UI_ConfirmBuyVoteTicket() {
    // Draws the new number of tickets and takes in the current discounts for the next press.
    if (G::GameItem()->BuyGameItem(_currentGameItem->ID())) RefreshShopVoteTicket();
}

void UICharacterAward::UI_PressedBuyVoteTicketClose() {
    if (std::exchange(isAnimating, true)) return;
    // Purchases may have changed the tickets that the vote page shows, so it is refreshed before
    // it fades in.
    RefreshMenuSetVote();
    // The bubble's own fade belongs to OpenVotePage, which this way back skips. The shop can be
    // opened while that fade still runs, so the bubble is made opaque here.
    containerBubbleSpeech->SetAlpha(1);
    SwapPages(panelShopVoteTicket, panelSetVote);
}

REFLECT(UICharacterAward) {
    FIELDS(imageBackground, menuCast, popupLoading, isAnimating);
    METHODS(UI_PressedExit, UI_PressedCast, UI_PressedPreviousPeriod);

    FIELDS(panelVoteList, buttonBack, containerAwardCategory, containerAwardCharacterItem, inputTextFind);
    FIELDS(textDay, textHour, textMinute, textTitleVote1, textVoteDescription, textNotification, textSortBy, textFind);
    FIELDS(prefabAwardCategory, prefabAwardCharacterItem);
    METHODS(UI_PressedSort, UI_PressedFind);

    FIELDS(panelSetVote, panelSetVoteOptions, containerBubbleSpeech, textBubbleSpeech, textWinnerBand);
    FIELDS(textTitleVote2, textCharacterName, textTotalVote, textTotalVoteLabel, textButtonVote);
    FIELDS(imageCharacter, imageCharacterCircle, iamgeCharacterWinner, buttonCharacter);
    FIELDS(textVoteRemaining, textVoteWorth, imageVoteTicket);
    METHODS(UI_PressedVoteItem, UI_PressedVoteReset, UI_PressedVote, UI_PressedVoteClose, UI_PressedCharacterAvatar);

    FIELDS(panelSetVoteResult, textCharacterNameResult, textTotalVoteAdded, textTotalVoteResult, textRewardValue);
    FIELDS(imageCharacterResult, imageCharacterCircleResult, imageTrophy, imageReward, particleVoteResult);

    FIELDS(panelShopVoteTicket, arrayTextShopVoteTicketName, arrayTextShopVoteTicketPrice);
    FIELDS(arrayTextShopVoteTicketRemaining, arraySpriteShopVoteTicket, arraySpriteShopVoteTicketCurrency);
    METHODS(UI_PressedBuyVote, UI_PressedBuyVoteTicket, UI_PressedBuyVoteTicketClose);
}

}  // namespace narvelle
