/*
 * Shows a notice with a countdown while a maintenance runs. Show only asks the manager for a
 * reload; the answer comes back through onNewsReloaded, which picks the news and either resets the
 * popup or shows and renders it. Since each reload can render again, Render first clears what the
 * last one left behind.
 */
#include "ui/news/UIPanelInitialMaintenanceNews.h"

#include "content/LocalizationManager.h"
#include "platform/base/Strings.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/Localize.h"
#include "ui/news/NewsManager.h"
#include "ui/news/NewsText.h"

namespace narvelle {
namespace {

constexpr float kBlinkSeconds = 1;

// The word is sought in the raw title field, before localisation, so the key itself must contain
// it. The first match wins, and null means that none is running.
const News* RunningMaintenance() {
    for (const News* news : G::News()->GetActiveOrUnreadNews(ODateTime::Now())) {
        if (Strings::ContainsIgnoreCase(news->Title(), "maintenance") && news->ShowTimer() &&
            news->ActiveTimer().State() == TimerState::Started)
            return news;
    }
    return nullptr;
}

}  // namespace

void UIPanelInitialMaintenanceNews::OnCreate() {
    UIPopup::OnCreate();
    G::News()->OnNewsReloaded.Subscribe(this, &UIPanelInitialMaintenanceNews::onNewsReloaded);
    // Either the news or their texts may be ready last, so both events lead to the same check.
    G::Localization()->OnInitialized.Subscribe(this, &UIPanelInitialMaintenanceNews::onNewsReloaded);
}

void UIPanelInitialMaintenanceNews::Show() { G::News()->ReloadActiveNews(); }

void UIPanelInitialMaintenanceNews::onNewsReloaded() {
    // The news may be ready before their texts are.
    _news = G::Localization()->Initialized() ? RunningMaintenance() : nullptr;
    if (!_news) return Reset();
    // The base method is called by name, because this class's own Show would start another reload
    // from within the handler.
    UIPopup::Show();
    Render();
}

void UIPanelInitialMaintenanceNews::Render() {
    NewsText::DestroyBlocks(_content);
    _title->SetText(NewsText::ReadCaption(_news->Title()).Text);
    AddText(NewsText::SubTitle(*_news));
    for (const std::string& part : NewsText::Parts(*_news)) createContent(part);
    _timerInfo->SetText(Localize("NewsItem_TimerInfo_UnderMaintenance"));
    // This measures the content, so it must follow the last block.
    NewsText::ShowScrollBar(_verticalBar, _handleBarGO, _content);

    // Without the stop, a second render would leave two routines writing to the same label.
    _countdown.Stop();
    _countdown = StartRoutine(NewsText::Countdown(_timer, _news));
    for (Image* light : indicators) BlinkingIndicator(light);
}

void UIPanelInitialMaintenanceNews::createContent(const std::string& text) {
    // This notice leaves pictures out and shows the texts alone.
    if (!NewsText::PictureOf(text)) AddText(NewsText::WithDates(text, *_news));
}

void UIPanelInitialMaintenanceNews::AddText(const std::string& text) {
    if (!text.empty()) _textTemplate->Instantiate<Label>(_content)->SetText(text);
}

void UIPanelInitialMaintenanceNews::BlinkingIndicator(Image* light) {
    // A fade from an earlier render never ends by itself and may have left the light half
    // transparent. Each light then takes one second to go out and one to return.
    Tweens::KillAll(light);
    light->SetAlpha(1);
    Tweens::Fade(light, 0, kBlinkSeconds).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

REFLECT(UIPanelInitialMaintenanceNews, UIPopup) {
    FIELDS(indicators, _title, _content, _verticalBar, _handleBarGO, _timer, _timerInfo, _textTemplate);
}

}  // namespace narvelle
