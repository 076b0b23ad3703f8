#pragma once

#include "ui/framework/UIPopup.h"

namespace narvelle {

class ArrowBtn;
class Button;
class IndicatorContainer;
class Label;
class News;
class NewsCharContainer;
class NewsContainer;

/// The news board: one news a page, which turn by themselves until the player takes over.
class UIPanelNews : public UIPopup {
public:
    void OnCreate() override;
    void Show() override;
    /// Opens the board on the unread news, if there are any. Only the first call counts.
    void CheckUnreadNewsForFirstTimeOnly();

private:
    friend Reflection<UIPanelNews>;

    void Fill(const std::vector<News*>& list);
    void UpdateArrows();
    void Close();
    void LeaveUnreadMode();

    void Turn(bool forward);
    void TurnByHand(bool forward);
    /// Marks the start of a slide, and returns what must follow its end.
    Action BeginSlide();
    Routine AutoScroll();
    void StopAutoScroll() { _autoScroll.Stop(); }

    Handle<ArrowBtn> prevBtn;
    Handle<ArrowBtn> nextBtn;
    Handle<IndicatorContainer> indicatorContainer;
    Handle<NewsContainer> newsContainer;
    Handle<NewsCharContainer> newsCharContainer;
    Handle<Button> closeBtn;
    Handle<Button> containerBtn;
    Handle<Label> textNotification;
    bool isNewsAnimating = false;
    bool isGoPrev = false;
    bool isFirstTimeNewsPopupDone = false;
    RoutineHandle _autoScroll;
};

}  // namespace narvelle
