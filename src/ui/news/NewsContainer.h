#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "ui/news/NewsItem.h"

namespace narvelle {

/// Slides the news board's two pages past each other, and shows the current news's countdown and action below them.
class NewsContainer : public Component {
public:
    void OnCreate() override;

    void Render(const News* news);
    void MoveNext(const News* news, Action onFinish) { Slide(news, rightPos, leftPos, std::move(onFinish)); }
    void MovePrevious(const News* news, Action onFinish) { Slide(news, leftPos, rightPos, std::move(onFinish)); }
    /// Both drop a slide that is under way and leave the pages empty.
    void ShowNewsItem() { ResetPages(true); }
    void HideNewsItem() { ResetPages(false); }

private:
    friend Reflection<NewsContainer>;

    void ResetPages(bool shown);
    void Slide(const News* news, Vec2 enterFrom, Vec2 leaveTo, Action onFinish);
    void OnClickAction();

    Handle<NewsItem> _displayed;
    Handle<NewsItem> _hidden;
    float _animationDuration = 0.5f;
    Handle<Button> _buttonAction;
    Handle<SceneObject> _newsDetailGO;
    Handle<SceneObject> _maintenanceGO;
    Handle<Label> _textAction;
    Handle<Label> _textTimer;
    Handle<Label> _textTimerInfo;
    Vec2 rightPos;
    Vec2 leftPos;
    Vec2 centerPos;
    std::string _actionExpression;
    Tween _slide;
    RoutineHandle _countdown;
};

}  // namespace narvelle
