/*
 * Runs the news board on the manager's events. A reload leads to Fill, which sets up the page and
 * displays the current news. A turn, by hand or by timer, asks the manager to move; its event
 * starts a slide, and the end of the slide displays the news that moved in. isNewsAnimating spans
 * that slide and holds further turns back.
 */
#include "ui/news/UIPanelNews.h"

#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/news/IndicatorContainer.h"
#include "ui/news/NewsCharContainer.h"
#include "ui/news/NewsContainer.h"
#include "ui/news/NewsManager.h"
#include "ui/widgets/ArrowBtn.h"

namespace narvelle {
namespace {

constexpr double kSecondsPerPage = 3;

}  // namespace

void UIPanelNews::OnCreate() {
    UIPopup::OnCreate();
    prevBtn->btn->OnClick.Subscribe(this, [this] { TurnByHand(false); });
    nextBtn->btn->OnClick.Subscribe(this, [this] { TurnByHand(true); });
    closeBtn->OnClick.Subscribe(this, &UIPanelNews::Close);
    containerBtn->OnClick.Subscribe(this, &UIPanelNews::StopAutoScroll);

    NewsManager* manager = G::News();
    manager->OnNewsReloaded.Subscribe(this, &UIPanelNews::Fill);
    manager->OnNewsDisplayed.Subscribe(this, &UIPanelNews::UpdateArrows);
    manager->OnNewsMoveNext.Subscribe(this,
                                      [this](News* news, int, int) { newsContainer->MoveNext(news, BeginSlide()); });
    manager->OnNewsMovePrevious.Subscribe(
        this, [this](News* news, int, int) { newsContainer->MovePrevious(news, BeginSlide()); });

    // The board outlives scenes, and must not cover the one to which an action leads.
    G::UI()->OnChangeStateFinished.Subscribe(this, [this] {
        if (!isActive) return;
        Reset();
        LeaveUnreadMode();
    });
}

void UIPanelNews::Show() {
    UIPopup::Show();
    // The popup must be active before the reload, or Fill would ignore it.
    G::News()->ReloadActiveNews();
}

void UIPanelNews::CheckUnreadNewsForFirstTimeOnly() {
    // The flag is set even when nothing turns out to be unread, so later calls return here.
    if (std::exchange(isFirstTimeNewsPopupDone, true)) return;
    G::News()->calcTotalRead();
    if (G::News()->TotalUnread() <= 0) return;
    // This must come before Show, whose reload reads the flag to leave out the read news.
    G::News()->isOnUnreadNews = true;
    Show();
}

void UIPanelNews::Close() {
    StopAutoScroll();
    Hide();
    LeaveUnreadMode();
}

void UIPanelNews::LeaveUnreadMode() {
    // The index resets only in unread mode, so the flag is cleared afterwards.
    G::News()->ResetIndex();
    G::News()->isOnUnreadNews = false;
}

void UIPanelNews::Fill(const std::vector<News*>& list) {
    if (!isActive) return;  // filling marks a news as read
    StopAutoScroll();
    // If the reload cuts a slide short, its closing action may not run, and a flag left set would
    // block further turns.
    isNewsAnimating = false;
    const int count = static_cast<int>(list.size());
    textNotification->SetText(Localize("NewsItem_Empty"));
    textNotification->SetActive(count == 0);
    newsCharContainer->SetActive(count > 0);
    prevBtn->SetActive(count > 0);
    nextBtn->SetActive(count > 0);
    indicatorContainer->ReLoad(count, G::News()->ActiveIndex());
    if (count == 0) return newsContainer->HideNewsItem();

    newsContainer->ShowNewsItem();
    G::News()->DisplayNews();
    // A single page has nowhere to turn.
    if (count > 1) _autoScroll = StartRoutine(AutoScroll());
}

void UIPanelNews::UpdateArrows() {
    const int index = G::News()->ActiveIndex();
    // With three news, index 0 disables the back arrow, 1 enables both and 2 disables the forward
    // one.
    index > 0 ? prevBtn->Enable() : prevBtn->Disable();
    index < G::News()->TotalActiveNews() - 1 ? nextBtn->Enable() : nextBtn->Disable();
}

void UIPanelNews::Turn(bool forward) {
    if (isNewsAnimating) return;
    forward ? G::News()->MoveNext() : G::News()->MovePrevious();
}

void UIPanelNews::TurnByHand(bool forward) {
    // Turning stays manual until the next Fill starts the routine again.
    StopAutoScroll();
    Turn(forward);
}

// The container must run the returned action when the slide ends; otherwise the board stays locked
// and the news is not marked read.
Action UIPanelNews::BeginSlide() {
    isNewsAnimating = true;
    return [this] {
        isNewsAnimating = false;
        G::News()->DisplayNews();
    };
}

Routine UIPanelNews::AutoScroll() {
    while (true) {
        co_await Seconds(kSecondsPerPage);
        const int index = G::News()->ActiveIndex();
        // The direction flips at the ends, so three news go 0, 1, 2, 1, 0. The test for the first
        // page comes second and so decides when one page is both first and last. During a slide
        // Turn does nothing, and the next try comes three seconds later.
        if (index >= G::News()->TotalActiveNews() - 1) isGoPrev = true;
        if (index <= 0) isGoPrev = false;
        Turn(!isGoPrev);
    }
}

REFLECT(UIPanelNews, UIPopup) {
    FIELDS(prevBtn, nextBtn, indicatorContainer, newsContainer, newsCharContainer, closeBtn, containerBtn,
           textNotification);
    METHODS(StopAutoScroll);
}

}  // namespace narvelle
